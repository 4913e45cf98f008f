// A request body as the local host's routes read it: bounded JSON, a push's progress checked as the
// game server checks it before storing, and the stored copy written out again as the pull serves it.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "tools/assethost/BoundedJson.h"
#include "tools/assethost/ProgressCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    const std::optional<nlohmann::json> body = assethost::ParseBoundedJson(fuzz::Text(data, size));
    if (!body) return 0;
    if (body->is_object() && body->contains("data") && assethost::IsStorableProgress((*body)["data"])) {
        const std::string stored = (*body)["data"].dump();
        assethost::ParseBoundedJson(stored);
    }
    body->dump();
    return 0;
}
