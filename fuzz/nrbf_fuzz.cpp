// "version.txt": the installed data version as one boxed 32-bit integer. The reader takes exactly
// the form its writer gives, so whatever it accepts must be written back byte for byte.
#include <cstdlib>

#include "engine/io/Nrbf.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    const std::string_view stream = fuzz::Text(data, size);
    std::string error;
    if (const std::optional<std::int32_t> value = engine::Nrbf::ReadInt32(stream, &error)) {
        if (engine::Nrbf::WriteInt32(*value) != stream) std::abort();
    }
    if (const std::optional<std::string> bytes = engine::Nrbf::ReadByteArray(stream, &error)) {
        if (engine::Nrbf::WriteByteArray(*bytes) != stream) std::abort();
    }
    return 0;
}
