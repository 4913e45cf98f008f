/*
 * Checks that a creative's entry survives the trip through JSON text, and that the reader yields
 * no value for an unusable entry but fills in optional fields.
 */
#include "tools/shared/AdCreative.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tools {
namespace {

TEST(AdCreative, ReadsBackEveryFieldItWrites) {
    // Personalised, width, frames and columns differ from the reader's defaults, so a key it
    // failed to read would show in the comparison.
    const AdCreative clip{
        "video", "rewarded_video_interstitial", "", "video.png", "Spot all five!", true, 2160, 2880, 12, 4};
    // Through text, as the catalogue goes from the art tool to the ad server.
    const std::optional<AdCreative> read =
        AdCreativeFromJson(nlohmann::json::parse(AdCreativeJson(clip).dump()));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(AdCreativeJson(*read), AdCreativeJson(clip));
}

TEST(AdCreative, RefusesAnEntryWithoutItsIdTypeOrFileAndDefaultsTheRest) {
    // An empty id counts as a missing one, and an array is refused even though it holds the right
    // values.
    const struct {
        const char* entry;
        bool read;
    } cases[] = {
        {R"({"id": "a", "type": "banner", "file": "a.png"})", true},
        {R"({"type": "banner", "file": "a.png"})", false},
        {R"({"id": "a", "file": "a.png"})", false},
        {R"({"id": "a", "type": "banner"})", false},
        {R"({"id": "", "type": "banner", "file": "a.png"})", false},
        {R"(["a", "banner", "a.png"])", false},
    };
    for (const auto& c : cases) {
        const std::optional<AdCreative> read = AdCreativeFromJson(nlohmann::json::parse(c.entry));
        EXPECT_EQ(read.has_value(), c.read) << c.entry;
    }
    const AdCreative least = *AdCreativeFromJson(nlohmann::json::parse(cases[0].entry));
    EXPECT_FALSE(least.personalised);
    EXPECT_EQ(least.frames, 1);
    EXPECT_EQ(least.columns, 1);
    EXPECT_EQ(least.width, 0);
}

}  // namespace
}  // namespace tools
