// One interface sprite: its name, pixel size, optional 9-slice border and how it is drawn.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <cairo.h>

namespace artgen {

// Pixels from each edge that keep their size when the sprite is drawn larger or smaller.
struct NineSlice {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::optional<NineSlice> border;
    // Draws on a transparent surface of exactly width x height pixels.
    std::function<void(cairo_t*, double width, double height)> draw;
};

using SpriteList = std::vector<Sprite>;

}  // namespace artgen
