// Path builders for the shapes that the art is made of; each adds a closed path to the context.
#pragma once

#include <vector>

#include <cairo.h>

namespace artgen {

struct Point {
    double x = 0;
    double y = 0;
};

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void CirclePath(cairo_t* cr, double cx, double cy, double radius);
void PolygonPath(cairo_t* cr, const std::vector<Point>& points);
// A polygon whose corners are rounded by `radius` (clamped to half of each side).
void RoundedPolygonPath(cairo_t* cr, const std::vector<Point>& points, double radius);
// Five-pointed star, one point straight up; `roundness` rounds its tips (in pixels).
void StarPath(cairo_t* cr, double cx, double cy, double outerRadius, double roundness);
// A heart that fits a box of `size` centred on (cx, cy).
void HeartPath(cairo_t* cr, double cx, double cy, double size);

std::vector<Point> StarPoints(double cx, double cy, double outerRadius, double innerRatio);

}  // namespace artgen
