// One offered language as the scene lists it (names spelled so); only scene data holds it.
#pragma once

#include <string>

struct Langauge {
    std::string LanguageName;
    std::string LangaugeCode;
    bool isAvailable = false;
};
