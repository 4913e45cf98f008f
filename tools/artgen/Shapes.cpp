// Path builders for the shapes that the art is made of.
#include "tools/artgen/Shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Adds outlines to a cairo context and leaves filling or stroking to the caller. Each builder
// opens a new sub-path, so no stray line joins it to whatever was drawn before, and closes it at
// the end. Stars are built from plain points that pass through the rounded polygon builder.
constexpr double kPi = 3.14159265358979323846;

double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

Point TowardBy(Point from, Point to, double distance) {
    double length = Distance(from, to);
    // Coinciding points have no direction; returning early avoids a division by zero.
    if (length <= 0) return from;
    return {from.x + (to.x - from.x) * distance / length, from.y + (to.y - from.y) * distance / length};
}

}  // namespace

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side: a 40 by 20 box asked for 28 gets 10 and becomes
    // a pill. Width and height must not be negative.
    double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // cairo_arc draws a line from the current point to the start of its arc, and those lines form
    // the straight sides.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, const std::vector<Point>& points) {
    if (points.empty()) return;
    cairo_new_sub_path(cr);
    // With no current point yet, the first cairo_line_to acts as a move.
    for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void RoundedPolygonPath(cairo_t* cr, const std::vector<Point>& points, double radius) {
    size_t count = points.size();
    if (count < 3) return;
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < count; ++i) {
        Point prev = points[(i + count - 1) % count];
        Point corner = points[i];
        Point next = points[(i + 1) % count];
        // Half of each adjoining side is the limit, so the cuts of two neighbouring corners can
        // meet but never cross.
        double r = std::min({radius, Distance(prev, corner) / 2, Distance(corner, next) / 2});
        Point in = TowardBy(corner, prev, r);
        Point out = TowardBy(corner, next, r);
        cairo_line_to(cr, in.x, in.y);
        // Both control points sit on the corner itself, which hugs it more closely than a circular
        // arc would.
        cairo_curve_to(cr, corner.x, corner.y, corner.x, corner.y, out.x, out.y);
    }
    cairo_close_path(cr);
}

std::vector<Point> StarPoints(double cx, double cy, double outerRadius, double innerRatio) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees from straight up, as y grows downwards; even points are tips and odd
        // ones are inner corners.
        double angle = -kPi / 2 + i * kPi / 5;
        double r = (i % 2 == 0) ? outerRadius : outerRadius * innerRatio;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}

void StarPath(cairo_t* cr, double cx, double cy, double outerRadius, double roundness) {
    // A slightly plump star reads friendlier than the geometric 0.38 ratio.
    RoundedPolygonPath(cr, StarPoints(cx, cy + outerRadius * 0.06, outerRadius, 0.48), roundness);
}

// Runs from the bottom tip up the left side to the dip, then down the right. The right-hand curves
// mirror the left in reverse order, so change both sides together. At size 100 the tip lies 46
// below the centre and the dip 26 above it.
void HeartPath(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 2;
    double top = cy - s * 0.52;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.92);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.62, cx - s * 1.0, cy + s * 0.22, cx - s * 1.0,
                   cy - s * 0.28);
    cairo_curve_to(cr, cx - s * 1.0, cy - s * 0.78, cx - s * 0.5, cy - s * 0.98, cx - s * 0.25, cy - s * 0.9);
    cairo_curve_to(cr, cx - s * 0.08, cy - s * 0.85, cx, cy - s * 0.7, cx, top);
    cairo_curve_to(cr, cx, cy - s * 0.7, cx + s * 0.08, cy - s * 0.85, cx + s * 0.25, cy - s * 0.9);
    cairo_curve_to(cr, cx + s * 0.5, cy - s * 0.98, cx + s * 1.0, cy - s * 0.78, cx + s * 1.0, cy - s * 0.28);
    cairo_curve_to(cr, cx + s * 1.0, cy + s * 0.22, cx + s * 0.35, cy + s * 0.62, cx, cy + s * 0.92);
    cairo_close_path(cr);
}

}  // namespace artgen
