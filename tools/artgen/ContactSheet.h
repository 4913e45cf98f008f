// A contact sheet of every sprite on mid-grey, with each 9-slice sprite also stretched to two other
// sizes: the picture to look at when judging the art.
#pragma once

#include <filesystem>
#include <vector>

#include <cairo.h>

#include "tools/artgen/Sprite.h"

namespace artgen {

struct RenderedSprite {
    const Sprite* sprite;
    cairo_surface_t* surface;
};

// Draws `surface` into the box (x, y, w, h) keeping the border's pixels at their size.
void DrawNineSlice(cairo_t* cr, cairo_surface_t* surface, const NineSlice& border, double x, double y,
                   double w, double h);

bool WriteContactSheet(const std::filesystem::path& path, const std::vector<RenderedSprite>& sprites);

}  // namespace artgen
