// A decoded picture in memory: four 8-bit channels a pixel, straight alpha, rows from the top. What a
// bundle's sprite loads into before the renderer turns it into a texture.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

enum class PixelOrder {
    // The bytes r, g, b, a.
    Rgba,
    // Each pixel one 32-bit word in the machine's byte order, a << 24 | r << 16 | g << 8 | b: the
    // layout the renderer draws from, so a texture can take such pixels over without a copy.
    Argb32,
};

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes
    PixelOrder order = PixelOrder::Rgba;

    bool empty() const { return width == 0 || height == 0; }
    int stride() const { return width * 4; }
};

}  // namespace engine
