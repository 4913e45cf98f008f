// Hint spots are rounded rectangles over the difference areas, rasterised without anti-aliasing so that no
// in-between colour appears. The corner radius leaves each spot's leftmost and rightmost columns at least
// half the spot's height, which the marker generator needs to find the spot's middle.
#include "tools/levelgen/HintImage.h"

#include <algorithm>

namespace levelgen {

const std::array<std::array<uint8_t, 3>, 5> kHintColours = {
    {{230, 57, 70}, {42, 157, 92}, {46, 110, 230}, {244, 194, 34}, {170, 70, 200}}};

namespace {

bool InsideRoundedBox(const PixelBox& b, double radius, double px, double py) {
    const double cx = std::clamp(px, b.x0 + radius, b.x1 - radius);
    const double cy = std::clamp(py, b.y0 + radius, b.y1 - radius);
    const double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= radius * radius;
}

}  // namespace

Image MakeHintImage(const std::vector<PixelBox>& areas, int width, int height) {
    Image image(width, height, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* px = image.At(x, y);
            px[0] = kHintColours[0][0];
            px[1] = kHintColours[0][1];
            px[2] = kHintColours[0][2];
            px[3] = 0;
        }
    }
    for (size_t i = 0; i < areas.size() && i < kHintColours.size(); ++i) {
        const PixelBox& b = areas[i];
        const double radius = std::min(b.width(), b.height()) / 4.0;
        for (int y = std::max(b.y0, 0); y < std::min(b.y1, height); ++y) {
            for (int x = std::max(b.x0, 0); x < std::min(b.x1, width); ++x) {
                if (!InsideRoundedBox(b, radius, x + 0.5, y + 0.5)) continue;
                uint8_t* px = image.At(x, y);
                px[0] = kHintColours[i][0];
                px[1] = kHintColours[i][1];
                px[2] = kHintColours[i][2];
                px[3] = 255;
            }
        }
    }
    return image;
}

}  // namespace levelgen
