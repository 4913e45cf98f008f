/*
 * Plays the loading scene against a local host, from the first check to the opening of Home. The
 * foreground loader looks in the cache, then at the network, and downloads firstload.hd, while the
 * background loader fetches images.hd. Both listen to the same static helper events and tell their
 * reports apart by the address sent with them. Tests set up host, cache and network before Start,
 * then step game time and read the scene name, the logs and the loaders' bundles.
 */
#include "content/VTLServiceLoader.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "content/BundlePlatform.h"
#include "content/LoaderWidgets.h"
#include "content/VTLBundleManager.h"
#include "content/VTLNormalHostingLoader.h"
#include "content/VTLNormalHostingLoaderHelper.h"
#include "content/VTLServiceLoaderInBackground.h"
#include "core/VTLBundleAvailability.h"
#include "engine/bundle/BundleService.h"
#include "engine/bundle/ContentBundle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/content/bundles/LoaderWorld.h"

namespace {

constexpr const char* kRetryLine =
    "Asset bundle is null, maybe there is an error while downloading, so try again....";

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(VTLServiceLoader, FormatsProgressWithTwoDecimals) {
    EXPECT_EQ(FormatProgress(0.4567f), "45.67%");
    EXPECT_EQ(FormatProgress(1.0f), "100.00%");
    EXPECT_EQ(FormatProgress(0.0f), "0.00%");
}

TEST(VTLServiceLoader, DownloadsTheFirstBundleAndOpensHome) {
    LoaderWorld world;
    world.ServeBundle("firstload.hd", PictureBundle({"spot001a", "spot001b"}));
    world.ServeBundle("images.hd", PictureBundle({"spot031a", "spot031b"}));
    world.Start();
    EXPECT_EQ(world.Foreground()->textProgress->text(), "0.00%");
    ASSERT_TRUE(world.StepUntil([&] { return world.SceneName() == "Home"; }));

    VTLServiceLoader* loader = world.Foreground();
    ASSERT_TRUE(loader) << "the loader outlives the loading scene";
    ASSERT_TRUE(loader->GetGameImagesBundle());
    EXPECT_TRUE(loader->GetGameImagesBundle()->LoadSprite("spot001a"));
    EXPECT_NE(loader->allLogs.find("Cache is False"), std::string::npos);
    // Home opens on the first bundle alone; the second may still be on its way then, so it gets
    // its own wait.
    EXPECT_TRUE(world.StepUntil([] { return VTLBundleAvailability::HasSecondBundleArrived(); }));
    const VTLServiceLoaderInBackground& background = *VTLBundleManager::manager->serviceLoaderInBackground;
    EXPECT_TRUE(background.bundle->Contains("spot031a"));
    EXPECT_EQ(background.GetGameImagesBundle(), background.bundle);
}

TEST(VTLServiceLoader, ACachedBundleOpensHomeOffline) {
    LoaderWorld world;
    world.CacheBundle("firstload.hd", PictureBundle({"spot001a"}));
    world.SetOnline(false);
    // With the host stopped as well, nothing can be downloaded, so reaching Home proves that the
    // bundle came from the cache.
    world.host.Stop();
    world.Start();
    ASSERT_TRUE(world.StepUntil([&] { return world.SceneName() == "Home"; }));
    VTLServiceLoader* loader = world.Foreground();
    EXPECT_NE(loader->allLogs.find("Cache is True"), std::string::npos);
    EXPECT_EQ(loader->allLogs.find("Waiting internet!"), std::string::npos);
    EXPECT_TRUE(loader->GetGameImagesBundle());
}

TEST(VTLServiceLoader, TheSliderStaysHiddenForACachedBundle) {
    LoaderWorld world;
    world.CacheBundle("firstload.hd", PictureBundle({"spot001a"}));
    world.Start();
    engine::Slider* slider = world.Foreground()->slider.get();
    ASSERT_TRUE(slider);
    // Waits until the cache answer is logged, whether True or False, so that the slider is looked
    // at after the loader has made its choice.
    world.StepUntil([&] { return world.Foreground()->allLogs.find("Cache is") != std::string::npos; });
    EXPECT_FALSE(slider->gameObject().activeSelf());
}

// Checks at 1, 11, 21 and 31 s; the network comes back at 25 s, so the fourth check downloads.
TEST(VTLServiceLoader, WaitsTenSecondsBetweenChecksWhileOffline) {
    LoaderWorld world;
    world.ServeBundle("firstload.hd", PictureBundle({"spot001a"}));
    world.SetOnline(false);
    world.Start();
    auto offlineChecks = [&] { return world.Count("Internet not reachable!"); };
    // Each pair is a time and the offline checks logged by then. The times lie 0.1 s either side
    // of a check: none at 0.9 s, one from 1.1 s to 10.9 s, two at 11.1 s.
    const std::vector<std::pair<float, int>> expected{{0.9f, 0},  {1.1f, 1},  {10.9f, 1},
                                                      {11.1f, 2}, {21.1f, 3}, {25.0f, 3}};
    // The clock begins one frame in, at 1/60 s, and each turn steps only the difference to the
    // next time, for example 0.2 s from 0.9 s to 1.1 s.
    float now = 1.0f / 60.0f;
    for (const auto& [at, count] : expected) {
        world.StepSeconds(at - now);
        now = at;
        EXPECT_EQ(offlineChecks(), count) << "at " << at << " s";
    }
    EXPECT_TRUE(world.Foreground()->textDescription->gameObject().activeSelf());
    world.SetOnline(true);
    // From 25.0 s to 30.9 s the network is back but no download starts: its return does not cut
    // the ten-second wait short. The next 0.2 s pass the check at 31 s.
    world.StepSeconds(30.9f - now);
    EXPECT_EQ(world.Foreground()->allLogs.find("Start downloading!"), std::string::npos);
    EXPECT_EQ(world.SceneName(), "Loading");
    world.StepSeconds(0.2f);
    EXPECT_NE(world.Foreground()->allLogs.find("Start downloading!"), std::string::npos);
    // The fourth check finds the network, so it adds no offline line.
    EXPECT_EQ(offlineChecks(), 3);
    EXPECT_TRUE(world.StepUntil([&] { return world.SceneName() == "Home"; }));
}

// Retries go at once, then after 1, 2, 4 and 8 s, then every 10 s, for both loaders: each loader's
// sixth attempt comes at least 15 s of game time after its first, where sending again at once made
// hundreds of attempts by then. (A slow reply only adds to that time.) An error that repeats is
// logged in full once, then once per wait with a count.
TEST(VTLServiceLoader, AFailingHostKeepsTheLoadingSceneAndRetriesWithGrowingWaits) {
    LoaderWorld world({"--status", "503"});
    world.Start();
    ASSERT_TRUE(world.StepUntil([&] { return world.Count(kRetryLine) >= 1; }));
    const double firstFailure = world.engine.time().time;
    // By the twelfth line at least one of the two loaders has failed six times. The waits between
    // its attempts are 0, 1, 2, 4 and 8 s, which make the 15 s tested below, less half a second of
    // slack.
    ASSERT_TRUE(world.StepUntil([&] { return world.Count(kRetryLine) >= 12; }, 60 * 60));
    EXPECT_GE(world.engine.time().time - firstFailure, 15.0 - 0.5);
    EXPECT_EQ(world.SceneName(), "Loading");
    EXPECT_EQ(world.Count("HTTP/1.1 503 Service Unavailable"), 2) << "once for each loader";
    // After three failures RetryDelay gives 2 s, and the line names that same wait.
    EXPECT_GE(world.Count(std::string(kRetryLine) + " (3 failed attempts in a row; the next in 2 s)"), 1);
    EXPECT_EQ(world.Foreground()->textProgress->text(), "0.00%") << "a failed attempt shows no progress";
    const std::string& logs = world.Foreground()->allLogs;
    // The debug text is held to a fixed number of lines, so a host that keeps failing cannot make
    // it grow without end.
    EXPECT_EQ(std::count(logs.begin(), logs.end(), '\n'), VTLServiceLoader::DEBUG_TEXT_LINES);
    EXPECT_GE(Occurrences(logs, kRetryLine), 2);
}

TEST(VTLNormalHostingLoaderHelper, RetryDelaysDoubleFromOneSecondUpToTen) {
    // The index is the number of failures in a row. The first retry goes at once, then the wait
    // doubles from 1 s at two failures to 8 s at five; six would give 16 s and is cut to 10 s.
    const std::vector<float> expected{0, 0, 1, 2, 4, 8, 10, 10};
    for (int failures = 0; failures < static_cast<int>(expected.size()); ++failures)
        EXPECT_EQ(VTLNormalHostingLoaderHelper::RetryDelay(failures), expected[static_cast<size_t>(failures)])
            << failures;
    // Doubling a thousand times would overflow a float, so a long row of failures must still end
    // at the limit.
    EXPECT_EQ(VTLNormalHostingLoaderHelper::RetryDelay(1000), 10);
}

// The background download goes on after the loading scene; its retries must not pile up in a
// developer log that nothing shows any more.
TEST(VTLServiceLoader, BackgroundRetriesAfterTheLoadingSceneLeaveTheDebugTextAlone) {
    LoaderWorld world;
    // Only the first bundle is served, so Home opens while the background loader keeps failing on
    // images.hd.
    world.ServeBundle("firstload.hd", PictureBundle({"spot001a"}));
    world.Start();
    ASSERT_TRUE(world.StepUntil([&] { return world.SceneName() == "Home"; }));
    // One more frame passes before the text is copied, so that lines logged during the scene
    // change do not count as later ones.
    world.runner.Step();
    const std::string logs = world.Foreground()->allLogs;
    const int retries = world.Count(kRetryLine);
    // Three further retries prove that the background loader is still at work; without them an
    // unchanged text would show nothing.
    ASSERT_TRUE(world.StepUntil([&] { return world.Count(kRetryLine) >= retries + 3; }));
    EXPECT_EQ(world.Foreground()->allLogs, logs);
    EXPECT_FALSE(VTLBundleManager::manager->serviceLoaderInBackground->bundle);
    EXPECT_FALSE(VTLBundleManager::manager->serviceLoaderInBackground->GetGameImagesBundle());
}

TEST(VTLServiceLoader, ACorruptBundleIsRetriedNotFiled) {
    LoaderWorld world;
    engine::test::Bytes corrupt = PictureBundle({"spot001a"});
    // A zip archive keeps its directory at the end, so cutting the last 30 bytes leaves a file
    // that downloads completely but cannot be opened.
    corrupt.resize(corrupt.size() - 30);
    world.ServeBundle("firstload.hd", corrupt);
    world.Start();
    ASSERT_TRUE(world.StepUntil([&] { return world.Count(kRetryLine) >= 3; }));
    EXPECT_EQ(world.SceneName(), "Loading");
    EXPECT_FALSE(world.Foreground()->GetGameImagesBundle());
    // A broken file left in the cache would be found there by the next attempt in place of a fresh
    // download.
    EXPECT_FALSE(BundlePlatform::Bundles(world.engine)
                     .cache()
                     .IsCached(world.BundleUrl("firstload.hd"), engine::VersionKey::FromInteger(1)));
    // The good file takes the same address, and the retries already running pick it up without a
    // restart.
    world.ServeBundle("firstload.hd", PictureBundle({"spot001a"}));
    EXPECT_TRUE(world.StepUntil([&] { return world.SceneName() == "Home"; }));
}

TEST(VTLServiceLoader, TheOtherLoadersReportsAreIgnored) {
    // The first check comes at 1 s, so at 1.1 s the delayed reply is still 0.3 s or more away. The
    // events raised by hand below therefore meet loaders that have no bundle yet.
    LoaderWorld world({"--latency-ms", "400"});
    world.ServeBundle("firstload.hd", PictureBundle({"spot001a"}));
    world.Start();
    world.StepSeconds(1.1f);
    VTLServiceLoader* loader = world.Foreground();
    const std::string before = loader->textProgress->text();
    const std::string second = VTLNormalHostingLoader::Get_BUNDLE_URL_SECOND_LOAD();
    // The address is the background loader's, so the foreground text must not change to 50.00%.
    VTLNormalHostingLoaderHelper::onDownloadProgress.Raise(0.5f, second);
    EXPECT_EQ(loader->textProgress->text(), before);
    std::string error;
    auto first = engine::ContentBundle::Open(PictureBundle({"spot001a"}), error);
    // Now the foreground loader's own address: it must take this very bundle, while the background
    // loader leaves it alone.
    VTLNormalHostingLoaderHelper::onDownloaded.Raise(first,
                                                     VTLNormalHostingLoader::Get_BUNDLE_URL_FIRST_LOAD());
    EXPECT_FALSE(VTLBundleManager::manager->serviceLoaderInBackground->bundle)
        << "the background loader ignores the first bundle's address";
    EXPECT_EQ(loader->GetGameImagesBundle(), first);
}

TEST(VTLServiceLoader, AMigratedPlayerDownloadsFromTheOlderFolder) {
    LoaderWorld world({}, true);
    // The bundles are served only in the older folder, so a loader that asked the newer one would
    // never reach Home.
    world.ServeBundle("firstload.hd", PictureBundle({"spot001a"}), true);
    world.ServeBundle("images.hd", PictureBundle({"spot031a"}), true);
    world.Start();
    EXPECT_EQ(VTLNormalHostingLoader::Get_BUNDLE_URL_FIRST_LOAD(), world.BundleUrl("firstload.hd", true));
    ASSERT_TRUE(world.StepUntil([&] { return world.SceneName() == "Home"; }));
    EXPECT_TRUE(world.StepUntil([] { return VTLBundleAvailability::HasSecondBundleArrived(); }));
}

TEST(VTLServiceLoader, LevelsAboveThirtyWaitForTheBackgroundBundle) {
    // The delay makes sure that the second bundle cannot have arrived by the check right after
    // Start.
    LoaderWorld world({"--latency-ms", "300"});
    world.ServeBundle("firstload.hd", PictureBundle({"spot001a"}));
    world.ServeBundle("images.hd", PictureBundle({"spot031a"}));
    world.Start();
    EXPECT_FALSE(VTLBundleAvailability::HasSecondBundleArrived());
    EXPECT_TRUE(world.StepUntil([] { return VTLBundleAvailability::HasSecondBundleArrived(); }));
}

}  // namespace
