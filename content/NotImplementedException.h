// Thrown by a step that has no body yet; the migration template logs it and goes on.
#pragma once

#include <stdexcept>
#include <string>

class NotImplementedException : public std::logic_error {
  public:
    explicit NotImplementedException(const std::string& what = "The method or operation is not implemented.")
        : std::logic_error(what) {}
};
