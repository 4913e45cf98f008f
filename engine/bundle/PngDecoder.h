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

// The image, or none with the reason in `error`.
std::optional<DecodedImage> DecodePng(std::span<const uint8_t> bytes, std::string& error,
                                      int largestSide = kLargestImageSide,
                                      PixelOrder order = PixelOrder::Rgba);

}  // namespace engine
