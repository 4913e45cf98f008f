// Shared art pieces.
#include "tools/levelgen/ArtKit.h"

#include <cmath>

namespace levelgen {

void Eye(Painter& p, double x, double y, double r) {
    p.Circle(x, y, r);
    p.Flat(kInk);
    p.Circle(x - r * 0.35, y - r * 0.35, r * 0.38);
    p.Flat(kWhite);
}

void Wheel(Painter& p, double x, double y, double r, Rgb hub) {
    p.Circle(x, y, r);
    p.Ball(kTyre, x, y, r);
    p.Circle(x, y, r * 0.5);
    p.Ball(hub, x, y, r * 0.5);
    p.Circle(x, y, r * 0.16);
    p.Flat(Darker(hub, 0.4));
}

void Pane(Painter& p, double x, double y, double w, double h, Rgb frame, Rgb glass, bool bars) {
    const double f = std::fmax(3.0, std::fmin(w, h) * 0.1);
    p.Rect(x - f, y - f, w + 2 * f, h + 2 * f);
    p.Fill(frame);
    p.Rect(x, y, w, h);
    p.Shade(glass, y, y + h);
    p.Save();
    p.Rect(x, y, w, h);
    cairo_clip(p.cr());
    cairo_move_to(p.cr(), x + w * 0.15, y + h);
    cairo_line_to(p.cr(), x + w * 0.75, y);
    p.Stroke(kWhite, std::fmax(2.0, w * 0.12), 0.45);
    p.Restore();
    if (bars) {
        p.Rect(x + w / 2 - f * 0.35, y, f * 0.7, h);
        p.Rect(x, y + h / 2 - f * 0.35, w, f * 0.7);
        p.Flat(frame);
    }
}

void LeafPath(Painter& p, double x, double y, double angle, double len, double width) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -width, len * 0.7, -width, len, 0);
    cairo_curve_to(cr, len * 0.7, width, len * 0.3, width, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Leaf(Painter& p, double x, double y, double angle, double len, double width, Rgb c) {
    LeafPath(p, x, y, angle, len, width);
    p.Fill(c);
}

void Blossom(Painter& p, double x, double y, double r, Rgb petals, Rgb heart) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        p.Circle(x + std::cos(a) * r * 0.62, y + std::sin(a) * r * 0.62, r * 0.48);
    }
    p.Fill(petals);
    p.Circle(x, y, r * 0.34);
    p.Ball(heart, x, y, r * 0.34);
}

}  // namespace levelgen
