// Marker and spot geometry.
#include "tools/levelgen/MarkerLayout.h"

#include <algorithm>
#include <cmath>

#include "content/MarkerSpace.h"

namespace levelgen {

namespace {

// Turns a difference's pixel area into two matching shapes: the marker drawn and the spot
// hit-tested. One test on the half diagonal picks circle or rectangle for both, so the two always
// agree in kind. SpotsOverlap then compares finished spots.
bool FitsCircleSpot(const PixelBox& area) { return area.HalfDiagonal() <= MarkerSpace::CIRCLE_SPOT_RADIUS; }

double DistanceToBox(double x, double y, const PixelBox& b) {
    // One of the outer terms is positive only outside the box on that axis, so a point inside it
    // gets distance 0.
    const double dx = std::max({b.x0 - x, 0.0, x - b.x1});
    const double dy = std::max({b.y0 - y, 0.0, y - b.y1});
    return std::hypot(dx, dy);
}

}  // namespace

MarkerRecord MarkerForArea(const PixelBox& area) {
    MarkerRecord m;
    const engine::Vector2 centre{(area.x0 + area.x1) / 2.0f, (area.y0 + area.y1) / 2.0f};
    m.position = MarkerSpace::AnchorFromPixel(centre);
    if (FitsCircleSpot(area)) {
        m.shape = MarkerShape::Circle;
        // Rounded up so that the circle still covers the corners: a half diagonal of 30.2 gives
        // radius 31 and size 62 by 62.
        m.radius = static_cast<float>(std::ceil(area.HalfDiagonal()));
        m.size = {2 * m.radius, 2 * m.radius};
    } else {
        m.shape = MarkerShape::Square;
        m.size = {static_cast<float>(area.width()), static_cast<float>(area.height())};
        m.radius = m.size.x / 2;
    }
    return m;
}

SpotRegion SpotForArea(const PixelBox& area) {
    SpotRegion s;
    s.box = area;
    s.cx = (area.x0 + area.x1) / 2.0;
    s.cy = (area.y0 + area.y1) / 2.0;
    s.circle = FitsCircleSpot(area);
    s.radius = s.circle ? MarkerSpace::CIRCLE_SPOT_RADIUS : 0;
    return s;
}

bool SpotsOverlap(const SpotRegion& a, const SpotRegion& b, double margin) {
    if (a.circle && b.circle) return std::hypot(a.cx - b.cx, a.cy - b.cy) < a.radius + b.radius + margin;
    if (a.circle) return DistanceToBox(a.cx, a.cy, b.box) < a.radius + margin;
    if (b.circle) return DistanceToBox(b.cx, b.cy, a.box) < b.radius + margin;
    return a.box.Near(b.box, static_cast<int>(std::ceil(margin)));
}

}  // namespace levelgen
