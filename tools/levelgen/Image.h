// Plain 8-bit pixel buffers (RGB pictures, RGBA hint images) and the few operations the generator needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace levelgen {

struct Image {
    int width = 0;
    int height = 0;
    int channels = 3;
    std::vector<uint8_t> pixels;

    Image() = default;
    Image(int w, int h, int c)
        : width(w), height(h), channels(c), pixels(static_cast<size_t>(w) * h * c, 0) {}

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }
    bool SamePixel(const Image& o, int x, int y) const;
};

// Box-filtered reduction by a whole factor (1080 x 720 by 4 gives 270 x 180).
Image Shrink(const Image& source, int factor);

// Copies src into dst with its top-left corner at (x, y); both RGB.
void Blit(Image& dst, const Image& src, int x, int y);

}  // namespace levelgen
