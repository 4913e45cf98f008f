/*
 * Turns an advert entry into JSON and back, using the same ten keys in both directions, so a new
 * field needs a line in each function.
 */
#include "tools/shared/AdCreative.h"

#include <nlohmann/json.hpp>

namespace tools {

nlohmann::json AdCreativeJson(const AdCreative& creative) {
    return {{"id", creative.id},
            {"type", creative.type},
            {"size", creative.size},
            {"file", creative.file},
            {"headline", creative.headline},
            {"personalised", creative.personalised},
            {"width", creative.width},
            {"height", creative.height},
            {"frames", creative.frames},
            {"columns", creative.columns}};
}

std::optional<AdCreative> AdCreativeFromJson(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    AdCreative c;
    // The fallback covers a missing key only. A key of the wrong type, such as a width given as
    // text, makes value() throw instead of returning nothing.
    c.id = entry.value("id", "");
    c.type = entry.value("type", "");
    c.size = entry.value("size", "");
    c.file = entry.value("file", "");
    c.headline = entry.value("headline", "");
    c.personalised = entry.value("personalised", false);
    c.width = entry.value("width", 0);
    c.height = entry.value("height", 0);
    c.frames = entry.value("frames", 1);
    c.columns = entry.value("columns", 1);
    if (c.id.empty() || c.type.empty() || c.file.empty()) return std::nullopt;
    return c;
}

}  // namespace tools
