// Outline-under-fill painting and the shared shading gradients.
#include "tools/levelgen/Painter.h"

#include <cmath>

namespace levelgen {

namespace {

// Builds cairo paths and paints them. The shape methods only append to the current path, so
// several can be combined before one painting call uses it up. Fill, Shade, ShadeX and Ball differ
// just in the pattern they hand to OutlineThenFill, while the flat calls, Stroke, Shadow and Gloss
// add no outline.
void SetSource(cairo_t* cr, Rgb c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void AddStop(cairo_pattern_t* p, double offset, Rgb c) {
    cairo_pattern_add_color_stop_rgb(p, offset, c.r, c.g, c.b);
}

}  // namespace

Painter::Painter(cairo_t* cr, double outlineWidth) : cr_(cr), outlineWidth_(outlineWidth) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

void Painter::Circle(double cx, double cy, double r) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr_);
}

void Painter::Ellipse(double cx, double cy, double rx, double ry) {
    // A zero scale would put the cairo context into an error state and stop all later drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr_);
    // Restoring the matrix leaves the path in place, so a later stroke is not stretched by the
    // ellipse's scale.
    cairo_restore(cr_);
}

void Painter::Rect(double x, double y, double w, double h) { cairo_rectangle(cr_, x, y, w, h); }

void Painter::RoundRect(double x, double y, double w, double h, double r) {
    // A corner can take at most half the shorter side: 36 by 14 allows a radius of 7. A larger one
    // would make the arcs cross.
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Painter::Poly(std::initializer_list<double> xy) { Poly(std::vector<double>(xy)); }

void Painter::Poly(const std::vector<double>& xy) {
    if (xy.size() < 4) return;
    cairo_move_to(cr_, xy[0], xy[1]);
    // An odd value left at the end is ignored, and fewer than two points add nothing.
    for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr_, xy[i], xy[i + 1]);
    cairo_close_path(cr_);
}

Rgb Painter::OutlineOf(Rgb c) { return Mix(Darker(c, 0.6), Hex(0x2b2140), 0.35); }

void Painter::OutlineThenFill(cairo_pattern_t* fill, Rgb base) {
    if (outlineWidth_ > 0) {
        cairo_save(cr_);
        // With the identity matrix the line width counts in device pixels, so outlines stay
        // equally thick at any item scale. The path itself does not move, as its points are
        // already transformed.
        cairo_identity_matrix(cr_);
        // The stroke is centred on the edge and the fill then covers its inner half, so doubling
        // the width leaves outlineWidth_ visible outside.
        cairo_set_line_width(cr_, 2 * outlineWidth_);
        SetSource(cr_, OutlineOf(base));
        cairo_stroke_preserve(cr_);
        cairo_restore(cr_);
    }
    cairo_set_source(cr_, fill);
    cairo_fill(cr_);
}

void Painter::Fill(Rgb c) {
    cairo_pattern_t* p = cairo_pattern_create_rgb(c.r, c.g, c.b);
    OutlineThenFill(p, c);
    // The context holds its own reference to the source, so this releases only the local one.
    cairo_pattern_destroy(p);
}

void Painter::Shade(Rgb c, double yTop, double yBottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, yTop, 0, yBottom);
    AddStop(p, 0, Lighter(c, 0.2));
    AddStop(p, 0.55, c);
    AddStop(p, 1, Darker(c, 0.16));
    OutlineThenFill(p, c);
    cairo_pattern_destroy(p);
}

void Painter::ShadeX(Rgb c, double xLeft, double xRight) {
    cairo_pattern_t* p = cairo_pattern_create_linear(xLeft, 0, xRight, 0);
    AddStop(p, 0, Lighter(c, 0.18));
    AddStop(p, 0.5, c);
    AddStop(p, 1, Darker(c, 0.18));
    OutlineThenFill(p, c);
    cairo_pattern_destroy(p);
}

void Painter::Ball(Rgb c, double cx, double cy, double r) {
    // The bright spot lies up and left of the centre. For r = 50 it is offset by (-17.5, -20) with
    // radius 4, inside an outer circle of 57.5.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.08, cx, cy, r * 1.15);
    AddStop(p, 0, Lighter(c, 0.32));
    AddStop(p, 0.55, c);
    AddStop(p, 1, Darker(c, 0.2));
    OutlineThenFill(p, c);
    cairo_pattern_destroy(p);
}

void Painter::Flat(Rgb c, double alpha) {
    SetSource(cr_, c, alpha);
    cairo_fill(cr_);
}

void Painter::FlatGradient(Rgb top, Rgb bottom, double yTop, double yBottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, yTop, 0, yBottom);
    AddStop(p, 0, top);
    AddStop(p, 1, bottom);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

void Painter::Stroke(Rgb c, double width, double alpha) {
    SetSource(cr_, c, alpha);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void Painter::Line(double x0, double y0, double x1, double y1, double width, Rgb c) {
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    if (outlineWidth_ > 0) {
        double ux = 1, uy = 0;
        cairo_user_to_device_distance(cr_, &ux, &uy);
        // The length of a transformed unit vector gives the current scale, even under rotation. At
        // scale 0.5 an outline of 2 adds 2 * 2 / 0.5 = 8 units, which is 4 pixels, or 2 on each
        // side.
        const double unit = std::hypot(ux, uy);
        SetSource(cr_, OutlineOf(c));
        cairo_set_line_width(cr_, width + 2 * outlineWidth_ / (unit > 0 ? unit : 1));
        cairo_stroke_preserve(cr_);
    }
    SetSource(cr_, c);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void Painter::Shadow(double cx, double cy, double rx, double ry, double alpha) {
    Ellipse(cx, cy, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, cx, cy);
    cairo_matrix_scale(&m, rx, ry);
    // A pattern matrix maps drawing coordinates to pattern coordinates, hence the inverse. With rx
    // = 52, a point 52 to the right of the centre lands on radius 1, where the shadow has faded
    // out.
    cairo_matrix_invert(&m);
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.08, 0.15, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.08, 0.15, 0);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

void Painter::Gloss(double cx, double cy, double r, double alpha) {
    cairo_save(cr_);
    // Turns the current path into the clip and uses it up, so the caller must have built the shape
    // just before. The restore below removes the clip.
    cairo_clip(cr_);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr_, p);
    cairo_paint(cr_);
    cairo_pattern_destroy(p);
    cairo_restore(cr_);
}

}  // namespace levelgen
