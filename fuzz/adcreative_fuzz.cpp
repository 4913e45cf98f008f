// An advert's creative as the ad server sends it, judged and decoded as a still picture.
#include "engine/ads/CreativeSheet.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    std::string error;
    const std::optional<engine::ads::CreativeSheet> sheet =
        engine::ads::CreativeSheet::Read({data, data + size}, 1, 1, error);
    if (sheet) sheet->Decode(error);
    return 0;
}
