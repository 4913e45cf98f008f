// A placeholder inside a localised text and the value that replaces it.
#pragma once

#include <string>

class SpecialTagReplacer {
  public:
    SpecialTagReplacer(std::string specialTag, std::string replaceValue)
        : specialTag(std::move(specialTag)), replaceValue(std::move(replaceValue)) {}

    std::string specialTag;
    std::string replaceValue;
};
