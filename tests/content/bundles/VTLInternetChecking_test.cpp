#include "content/VTLInternetChecking.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/BundlePlatform.h"
#include "core/CoreServices.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "tests/content/bundles/LoaderWorld.h"

namespace {

// The first probe registers itself and outlives scene changes; a second one removes it instead.
TEST(VTLInternetChecking, TheFirstProbeRegistersAndASecondRemovesIt) {
    LoaderWorld world;
    auto& first = world.engine.CreateObject("Probe").AddComponent<VTLInternetChecking>();
    EXPECT_EQ(VTLInternetChecking::instance.get(), &first);
    world.engine.scenes().Register("Empty", [](engine::Engine&) {});
    world.engine.scenes().LoadScene("Empty");
    world.runner.Step();
    ASSERT_EQ(VTLInternetChecking::instance.get(), &first);

    world.engine.CreateObject("Second").AddComponent<VTLInternetChecking>();
    world.runner.Step();
    EXPECT_EQ(VTLInternetChecking::instance.get(), nullptr);
}

// The answer is whether the reachability page came back without a network or HTTP error: the
// asset host has no root page, so the default page answers with an HTTP error.
TEST(VTLInternetChecking, AnswersWhetherThePageCameBackWithoutAnError) {
    for (const bool servedPage : {true, false}) {
        LoaderWorld world;
        if (servedPage) {
            world.host.Serve("up.html", engine::test::Bytes{'u', 'p'});
            engine::LaunchOptions options;
            options.settings = {
                {CoreServices::ASSET_HOST_SETTING, "127.0.0.1:" + std::to_string(world.host.port())},
                {BundlePlatform::REACHABILITY_PAGE_SETTING, world.host.Url("/up.html")}};
            CoreServices::Settings(world.engine).Load(options, [](const std::string&) {
                return std::nullopt;
            });
        }
        auto& probe = world.engine.CreateObject("Probe").AddComponent<VTLInternetChecking>();
        std::optional<bool> answer;
        probe.StartCoroutine(
            probe.CheckInternetConnection([&answer](bool reachable) { answer = reachable; }));
        ASSERT_TRUE(world.StepUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, servedPage);
    }
}

}  // namespace
