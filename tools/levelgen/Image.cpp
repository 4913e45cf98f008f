// Pixel buffer helpers.
#include "tools/levelgen/Image.h"

#include <cstring>

namespace levelgen {

// Compares, shrinks and copies raw pixel bytes through Image::At, which checks no bounds, so
// callers must keep coordinates inside the buffers.
bool Image::SamePixel(const Image& o, int x, int y) const {
    return std::memcmp(At(x, y), o.At(x, y), static_cast<size_t>(channels)) == 0;
}

Image Shrink(const Image& source, int factor) {
    // Whole-number division drops leftovers: width 10 by factor 4 gives 2, and the last two
    // columns are not read.
    Image out(source.width / factor, source.height / factor, source.channels);
    const int area = factor * factor;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            for (int c = 0; c < source.channels; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    for (int dx = 0; dx < factor; ++dx) sum += source.At(x * factor + dx, y * factor + dy)[c];
                }
                // Adding half the area rounds to nearest: for factor 2, a sum of 7 gives (7 + 2) /
                // 4 = 2.
                out.At(x, y)[c] = static_cast<uint8_t>((sum + area / 2) / area);
            }
        }
    }
    return out;
}

void Blit(Image& dst, const Image& src, int x, int y) {
    for (int row = 0; row < src.height; ++row) {
        std::memcpy(dst.At(x, y + row), src.At(0, row), static_cast<size_t>(src.width) * src.channels);
    }
}

}  // namespace levelgen
