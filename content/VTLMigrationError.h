// Handed to a strategy whose migration failed.
#pragma once

#include <string>

namespace Vantrel::VersionManagerFramework {

class VTLMigrationError {
  public:
    std::string Message() const { return " Migration Error! "; }
};

}  // namespace Vantrel::VersionManagerFramework
