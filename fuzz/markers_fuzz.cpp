// The marker table: the packaged "FileRef/marker" and the editor's "marker.json" share this form.
#include <memory>

#include "core/MarkerModel.h"
#include "engine/io/Json.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    std::string error;
    using Table = std::vector<std::shared_ptr<MarkerModel>>;
    if (auto markers = engine::Json::Deserialize<Table>(fuzz::Text(data, size), &error))
        engine::Json::Serialize(*markers);
    return 0;
}
