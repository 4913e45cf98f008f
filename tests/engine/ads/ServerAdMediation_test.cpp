// The ad layer in a window's own loop on the real clock: a playing video keeps the frames running,
// so it reaches its end and its reward with nobody touching the mouse.
#include <chrono>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/ads/AdMediation.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "tests/engine/ads/AdLayerTestBed.h"
#include "tests/engine/net/HostProcess.h"
#include "tests/support/WindowedRun.h"

namespace engine::ads::test {
namespace {

TEST(ServerAdMediation, ARewardedVideoInAStillWindowRunsToItsRewardWithoutInput) {
    Log::SetEcho(false);
    engine::test::HostProcess host({"--ad-video-seconds", "1"});
    CopyHouseAdverts(host);
    // The software renderer keeps the test off the GL driver, whose library leaks at exit.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Application app({.headless = false});
    SDL_ResetHints();
    if (!app.renderer()) GTEST_SKIP() << "no window";
    AdMediation& ads = AdMediation::Install(app.engine(), {host.Url("/ads"), host.caFile(), {}, {}});
    bool shown = false;
    bool rewarded = false;
    ads.configurationLoaded.Add([&] { ads.Load(kRewardedVideoType, "default"); });
    ads.adAvailable.Add([&](const AdEvent&) { ads.Show(kRewardedVideoType, "default"); });
    ads.adDidDisplay.Add([&](const AdEvent&) { shown = true; });
    ads.rewardValidated.Add([&](const AdReward& reward) { rewarded = reward.RewardValid; });
    ads.Init();
    EXPECT_TRUE(testsupport::RunWindowedUntil(
        app, [&] { return rewarded; }, std::chrono::seconds(20)));
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace engine::ads::test
