// "data.json": the player's level records as the start-up reads them back.
#include "core/VTLLevelModel.h"
#include "engine/io/Json.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    std::string error;
    const std::optional<VTLLevelModelList> records =
        engine::Json::Deserialize<VTLLevelModelList>(fuzz::Text(data, size), &error);
    if (records) engine::Json::Serialize(*records);
    return 0;
}
