// The art's shared look: soft shadows, gradient faces on a darker bottom edge, glossy highlights
// and white glyphs. Every sprite is drawn from these so that the set stays coherent.
#pragma once

#include <functional>

#include <cairo.h>

#include "tools/artgen/Palette.h"

namespace artgen {

// Adds a path to the context (in the context's user space); used where a shape is drawn twice,
// once as its shadow and once as itself.
using PathBuilder = std::function<void(cairo_t*)>;

void SetSource(cairo_t* cr, Rgba colour);
void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);

// A blurred copy of the shape, offset in device pixels, painted under whatever is drawn next.
// The context must draw straight onto an image surface (not inside a group).
void PaintShadow(cairo_t* cr, const PathBuilder& shape, double dx, double dy, double blur, Rgba colour);
// The same for any ink: `paint` draws (fills or strokes) on the shadow's mask with an opaque source.
void PaintShadowOf(cairo_t* cr, const std::function<void(cairo_t*)>& paint, double dx, double dy, double blur,
                   Rgba colour);

// A rounded face with a vertical gradient resting on a darker edge `edgeDepth` pixels tall;
// the box includes the edge.
void DrawRaisedRect(cairo_t* cr, double x, double y, double w, double h, double radius, const Swatch& swatch,
                    double edgeDepth);
// The same look as a disc; the box of the disc and its edge is (cx - r, cy - r) to (cx + r, cy + r + edge).
void DrawRaisedCircle(cairo_t* cr, double cx, double cy, double radius, const Swatch& swatch,
                      double edgeDepth);

// A soft white card: the base of every panel and dialog.
void DrawCard(cairo_t* cr, double x, double y, double w, double h, double radius);

// Draws `glyph` (a function that fills and strokes with the current source in a unit square)
// scaled into the square (x, y, size): a faint shadow under a solid colour, composited as one
// layer so that overlapping parts of the glyph do not darken.
void PaintGlyph(cairo_t* cr, const std::function<void(cairo_t*)>& glyph, double x, double y, double size,
                Rgba colour, bool withShadow);

// A four-pointed sparkle in a warm glow, `size` across: the hint's mark.
void DrawSparkle(cairo_t* cr, double cx, double cy, double size);

}  // namespace artgen
