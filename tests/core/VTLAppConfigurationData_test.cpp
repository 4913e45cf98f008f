/*
 * Pins the built-in defaults and the JSON member names by reading a text with one member and
 * writing a default object.
 */
#include "core/VTLAppConfigurationData.h"

#include <gtest/gtest.h>

#include "engine/io/Json.h"

namespace {

using Vantrel::AppConfiguration::VTLAppConfigurationData;

TEST(VTLAppConfigurationData, MembersThatTheTextLacksKeepTheirBuiltInDefaults) {
    const auto read = engine::Json::Deserialize<VTLAppConfigurationData>(R"({"isBannerEnabled": false})");
    ASSERT_TRUE(read.has_value());
    // False is the opposite of the default, so this shows that the text was really read.
    EXPECT_FALSE(read->isBannerEnabled);
    EXPECT_TRUE(read->isEnabledInterstitialBeforeGameplay);
    EXPECT_FALSE(read->isEnabledInterstitialHomeScreen);
    EXPECT_EQ(read->numArriveGamePlayBeforeDialplayInterstitial, 3);
    EXPECT_EQ(read->numArriveGameOverBeforeDialplayInterstitial, 1);
    EXPECT_EQ(read->numArriveHomeBeforeDisplayInterstitial, 3);

    const std::string text = engine::Json::Serialize(VTLAppConfigurationData{});
    // The member's spelling is also its JSON key, so renaming it changes the format.
    EXPECT_NE(text.find(R"("numArriveGamePlayBeforeDialplayInterstitial":3)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("isBannerEnabled":true)"), std::string::npos) << text;
}

}  // namespace
