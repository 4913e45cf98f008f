// One house advert of the ad catalogue ("creatives.json" in the host's ads folder): the art tool
// writes each entry, the local ad server reads them back. One form for both, so that a field the
// writer adds or renames reaches the reader.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tools {

struct AdCreative {
    std::string id;
    // An ad type of the ad layer ("banner", "static_interstitial", "rewarded_video_interstitial").
    std::string type;
    // The banner size ("smart", "leaderboard"); empty for other types.
    std::string size;
    // The picture, beside the catalogue.
    std::string file;
    std::string headline;
    // Shown only to a user who may get personalised adverts.
    bool personalised = false;
    int width = 0;
    int height = 0;
    // A clip's frames, laid out in one sheet of this many columns.
    int frames = 1;
    int columns = 1;
};

nlohmann::json AdCreativeJson(const AdCreative& creative);

// None for an entry that is no object or lacks its id, type or file; a missing other field keeps its
// default.
std::optional<AdCreative> AdCreativeFromJson(const nlohmann::json& entry);

}  // namespace tools
