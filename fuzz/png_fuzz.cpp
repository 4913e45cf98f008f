// A PNG picture: bundle pictures and advert creatives both go through this decoder.
#include <cstdlib>

#include "engine/bundle/PngDecoder.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    std::string error;
    for (engine::PixelOrder order : {engine::PixelOrder::Rgba, engine::PixelOrder::Argb32}) {
        const std::optional<engine::DecodedImage> image = engine::DecodePng({data, size}, error, 4096, order);
        // A refused picture passes. An accepted one must have sides from 1 to 4096 and exactly
        // four pixel elements per pixel, so 3 by 2 needs 24; anything else aborts, which the
        // fuzzer records as a crash.
        if (image &&
            (image->width <= 0 || image->height <= 0 || image->width > 4096 || image->height > 4096 ||
             image->pixels.size() != size_t(image->width) * size_t(image->height) * 4))
            std::abort();
    }
    return 0;
}
