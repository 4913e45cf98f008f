/*
 * Checks that the service addresses are built from the api-host setting in force at the time of
 * the call, first with the test bed's settings and then after others are installed.
 */
#include "core/VTLAPIConstant.h"

#include <gtest/gtest.h>

#include "tests/core/CoreTestBed.h"

namespace {

TEST(VTLAPIConstantTest, AddressesFollowTheConfiguredApiHost) {
    coretest::CoreTestBed bed;
    EXPECT_EQ(VTLAPIConstant::URL_LOGIN(), "https://127.0.0.1:8443/api/players/login");
    auto settings = std::make_unique<engine::Settings>();
    CoreServices::DefineSettings(*settings);
    engine::LaunchOptions options;
    options.settingsFile = (bed.folder.Path() / "settings.json").string();
    options.settings = {{"api-host", "https://127.0.0.1:9001"}};
    // The lookup finds nothing for any name, so it cannot replace the host given in the options.
    settings->Load(options, [](const std::string&) { return std::nullopt; });
    CoreServices::Install(bed.engine, std::move(settings));
    EXPECT_EQ(VTLAPIConstant::rootApi(), "https://127.0.0.1:9001");
    EXPECT_EQ(VTLAPIConstant::URL_GET_PLAYER_DATA(), "https://127.0.0.1:9001/api/players/getPlayerData");
    // The placeholder {socialId} stays unfilled in the returned text.
    EXPECT_EQ(VTLAPIConstant::URL_UPDATE_PLAYER_DATA(),
              "https://127.0.0.1:9001/api/players/updatePlayerData/{socialId}");
    EXPECT_EQ(VTLAPIConstant::URL_GET_PLAYER_FRIENDS(),
              "https://127.0.0.1:9001/api/players/friends/{socialId}");
    EXPECT_EQ(VTLAPIConstant::URL_GET_ADS_CONFIG(), "https://127.0.0.1:9001/api/getAdConfig");
}

}  // namespace
