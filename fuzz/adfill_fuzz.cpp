// An ad fill's video: its frame count and columns (each a little-endian 32-bit integer, as the fill
// gives them), then the creative they cut into frames.
#include <cstring>

#include "engine/ads/CreativeSheet.h"
#include "fuzz/FuzzSupport.h"

namespace {

int32_t LittleEndianInt(const uint8_t* bytes) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | bytes[i];
    int32_t signedValue;
    std::memcpy(&signedValue, &value, sizeof value);
    return signedValue;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    if (size < 8) return 0;
    const int frames = LittleEndianInt(data);
    const int columns = LittleEndianInt(data + 4);
    if (!engine::ads::CreativeSheet::LayoutRefusal(frames, columns).empty()) return 0;
    std::string error;
    const std::optional<engine::ads::CreativeSheet> sheet =
        engine::ads::CreativeSheet::Read({data + 8, data + size}, frames, columns, error);
    if (sheet) sheet->Decode(error);
    return 0;
}
