// Lossless PNG encoding and decoding through libpng, keeping the colour of fully transparent pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/Image.h"

namespace levelgen {

// RGB (3 channels) or RGBA (4 channels), 8 bits per channel.
std::vector<uint8_t> EncodePng(const Image& image);

// False with error set when the bytes are not a PNG libpng can read; the result is RGB or RGBA as stored.
bool DecodePng(const std::vector<uint8_t>& bytes, Image& out, std::string& error);

}  // namespace levelgen
