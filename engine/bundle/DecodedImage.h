// A decoded picture in memory: 8-bit RGBA, straight alpha, rows from the top. What a bundle's
// sprite loads into before the renderer turns it into a texture.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    bool empty() const { return width == 0 || height == 0; }
    int stride() const { return width * 4; }
};

}  // namespace engine
