// libpng's simplified reader: the header is read first, so the size is judged before decoding.
#include "engine/bundle/PngDecoder.h"

#include <bit>
#include <png.h>

namespace engine {
namespace {

png_uint_32 FormatOf(PixelOrder order) {
    if (order == PixelOrder::Rgba) return PNG_FORMAT_RGBA;
    // A word's bytes lie in memory as b, g, r, a on a little-endian machine and as a, r, g, b on a
    // big-endian one. Opaque red, 0xFFFF0000, is stored as 00 00 FF FF on the former.
    return std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
}

// Reads the header; false, with nothing left to free, when the picture is refused.
bool BeginRead(png_image& png, std::span<const uint8_t> bytes, std::string& error, int largestSide) {
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        error = std::string("Not a PNG image: ") + png.message;
        return false;
    }
    if (png.width == 0 || png.height == 0 || png.width > static_cast<png_uint_32>(largestSide) ||
        png.height > static_cast<png_uint_32>(largestSide)) {
        error = "Image of " + std::to_string(png.width) + " x " + std::to_string(png.height) +
                " is larger than " + std::to_string(largestSide) + " x " + std::to_string(largestSide);
        // When libpng itself fails to begin, it frees its own state; this refusal comes after a
        // successful begin, so it must free it.
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace

std::optional<PngSize> ReadPngSize(std::span<const uint8_t> bytes, std::string& error, int largestSide) {
    // libpng expects the structure zeroed before the read begins, which the braces ensure.
    png_image png{};
    if (!BeginRead(png, bytes, error, largestSide)) return std::nullopt;
    const PngSize size{static_cast<int>(png.width), static_cast<int>(png.height)};
    png_image_free(&png);
    return size;
}

std::optional<DecodedImage> DecodePng(std::span<const uint8_t> bytes, std::string& error, int largestSide,
                                      PixelOrder order) {
    png_image png{};
    if (!BeginRead(png, bytes, error, largestSide)) return std::nullopt;
    // The format must be set first, since PNG_IMAGE_SIZE depends on it: at four bytes a pixel, 100
    // x 50 needs 20,000 bytes.
    png.format = FormatOf(order);
    DecodedImage image;
    image.order = order;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means tightly packed rows from the top, matching stride(). On success this
    // call also frees libpng's state.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        error = std::string("Damaged PNG image: ") + png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace engine
