// Decodes PNG bytes into an RGBA image, refusing pictures larger than a fixed side before any
// pixel memory is taken.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/bundle/DecodedImage.h"

namespace engine {

constexpr int kLargestImageSide = 4096;

struct PngSize {
    int width = 0;
    int height = 0;
};

// The picture's size from its header alone, with no pixel memory taken; none, with the reason in
// `error`, for bytes that are not a PNG or a size of zero or above `largestSide`.
std::optional<PngSize> ReadPngSize(std::span<const uint8_t> bytes, std::string& error,
                                   int largestSide = kLargestImageSide);

// The image, or none with the reason in `error`.
std::optional<DecodedImage> DecodePng(std::span<const uint8_t> bytes, std::string& error,
                                      int largestSide = kLargestImageSide,
                                      PixelOrder order = PixelOrder::Rgba);

}  // namespace engine
