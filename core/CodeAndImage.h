// The sprite and rectangle size an image takes in one language.
#pragma once

#include <string>

#include "engine/core/Math.h"

struct CodeAndImage {
    std::string code;
    // Resource path of a packaged sprite.
    std::string imagePath;
    engine::Vector2 size;
};
