// Draws sprites onto image surfaces and writes them as PNG files.
#pragma once

#include <filesystem>
#include <memory>

#include <cairo.h>

#include "tools/artgen/Sprite.h"

namespace artgen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A transparent ARGB surface of the sprite's size with the sprite drawn on it.
SurfacePtr RenderSprite(const Sprite& sprite);
// False when the surface is in error or the file cannot be written.
bool WritePng(cairo_surface_t* surface, const std::filesystem::path& path);

}  // namespace artgen
