// Draws sprites onto image surfaces and writes them as PNG files.
#include "tools/artgen/SpriteRenderer.h"

namespace artgen {

// Each sprite's own draw callback paints a fresh surface, which the caller owns and can pass to
// WritePng. Nothing is checked here: a surface that could not be created is reported only when
// WritePng reads its status.
SurfacePtr RenderSprite(const Sprite& sprite) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sprite.width, sprite.height));
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    sprite.draw(cr, sprite.width, sprite.height);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

bool WritePng(cairo_surface_t* surface, const std::filesystem::path& path) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace artgen
