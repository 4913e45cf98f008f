// The packaged image-reference table ("FileRef/imageref").
#include "core/VTLImageRef.h"
#include "engine/io/Json.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    std::string error;
    // Only a table that parsed is written out again, so the serializer runs on values the reader
    // itself produced.
    if (auto refs = engine::Json::Deserialize<std::vector<VTLImageRef>>(fuzz::Text(data, size), &error))
        engine::Json::Serialize(*refs);
    return 0;
}
