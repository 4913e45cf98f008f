// A rectangle of whole pixels in picture coordinates (origin top-left, y down), half-open on the far edges.
#pragma once

#include <algorithm>
#include <cmath>

namespace levelgen {

struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    // True when the boxes come closer than margin pixels (touching counts for margin 0).
    bool Near(const PixelBox& o, int margin) const {
        return x0 < o.x1 + margin && o.x0 < x1 + margin && y0 < o.y1 + margin && o.y0 < y1 + margin;
    }
    PixelBox Expanded(int m) const { return {x0 - m, y0 - m, x1 + m, y1 + m}; }
    PixelBox Union(const PixelBox& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    bool InsidePicture(int w, int h, int margin = 0) const {
        return x0 >= margin && y0 >= margin && x1 <= w - margin && y1 <= h - margin;
    }
    double HalfDiagonal() const { return std::hypot(width(), height()) / 2.0; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

}  // namespace levelgen
