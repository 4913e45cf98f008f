// "version.txt": the installed data version as one boxed 32-bit integer. Whatever value the reader
// takes from a stream, the writer's stream of that value must read back as the same value.
#include <cstdlib>

#include "engine/io/Nrbf.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    const std::string_view stream = fuzz::Text(data, size);
    std::string error;
    if (const std::optional<std::int32_t> value = engine::Nrbf::ReadInt32(stream, &error)) {
        if (engine::Nrbf::ReadInt32(engine::Nrbf::WriteInt32(*value)) != value) std::abort();
    }
    if (const std::optional<std::string> bytes = engine::Nrbf::ReadByteArray(stream, &error)) {
        if (engine::Nrbf::ReadByteArray(engine::Nrbf::WriteByteArray(*bytes)) != bytes) std::abort();
    }
    return 0;
}
