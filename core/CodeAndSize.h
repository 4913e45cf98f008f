// The rectangle size an object takes in one language.
#pragma once

#include <string>

#include "engine/core/Math.h"

struct CodeAndSize {
    std::string code;
    engine::Vector2 size;
};
