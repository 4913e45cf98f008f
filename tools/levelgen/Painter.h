// Drawing helpers over Cairo that give every object the same look: an outline of a darker shade, then a
// fill with soft light from the upper left.
#pragma once

#include <initializer_list>
#include <vector>

#include <cairo.h>

#include "tools/levelgen/Rgb.h"

namespace levelgen {

class Painter {
  public:
    // outlineWidth is in picture pixels, whatever the current transformation.
    Painter(cairo_t* cr, double outlineWidth);

    cairo_t* cr() const { return cr_; }

    void Save() { cairo_save(cr_); }
    void Restore() { cairo_restore(cr_); }
    void Translate(double x, double y) { cairo_translate(cr_, x, y); }
    void Rotate(double radians) { cairo_rotate(cr_, radians); }

    // Path building: each call adds a closed sub-path to the current path.
    void Circle(double cx, double cy, double r);
    void Ellipse(double cx, double cy, double rx, double ry);
    void Rect(double x, double y, double w, double h);
    void RoundRect(double x, double y, double w, double h, double r);
    void Poly(std::initializer_list<double> xy);
    void Poly(const std::vector<double>& xy);

    // Paints that consume the current path. Outlined paints draw the outline under the fill, so the
    // sub-paths of one shape merge into a single silhouette.
    void Fill(Rgb c);
    void Shade(Rgb c, double yTop, double yBottom);
    void ShadeX(Rgb c, double xLeft, double xRight);
    void Ball(Rgb c, double cx, double cy, double r);
    void Flat(Rgb c, double alpha = 1);
    void FlatGradient(Rgb top, Rgb bottom, double yTop, double yBottom);
    // Strokes the current path with a width in local units and no outline.
    void Stroke(Rgb c, double width, double alpha = 1);
    // An outlined thick line with round ends (stems, poles, limbs).
    void Line(double x0, double y0, double x1, double y1, double width, Rgb c);
    // Soft contact shadow under an object standing on the ground.
    void Shadow(double cx, double cy, double rx, double ry, double alpha = 0.2);
    // A faint light patch that lifts the upper part of a shape (call with the shape's path current).
    void Gloss(double cx, double cy, double r, double alpha = 0.35);

    static Rgb OutlineOf(Rgb c);

  private:
    void OutlineThenFill(cairo_pattern_t* fill, Rgb base);

    cairo_t* cr_;
    double outlineWidth_;
};

}  // namespace levelgen
