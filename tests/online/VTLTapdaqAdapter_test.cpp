/*
 * Drives the Tapdaq adapter through whole frames of a test bed and checks what it reports for
 * banners, rewarded videos and failed configurations. A test picks a server fault with
 * command-line flags, steps or runs the engine, then reads the adapter's flags, the AdLayer
 * objects or the bed's list of noted events. Order matters in that list, so several tests clear it
 * after start-up and compare the rest as a whole. Many waits are checked from both sides, with one
 * look just before the deadline and one just after it.
 */
#include "online/VTLTapdaqAdapter.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/VTLAppConfigurationData.h"
#include "core/VTLGameData.h"
#include "engine/ui/Text.h"
#include "tests/online/AdTestBed.h"

namespace {

using adtest::AdTestBed;
using engine::ads::AdEvent;
using engine::ads::BannerSize;
constexpr auto kBottom = VTLTapdaqAdapter::BannerPosition::Bottom;

// A banner object that is missing and one that is inactive both count as not shown, so a false
// answer alone does not tell a hidden banner from a destroyed one.
bool BannerShown(AdTestBed& bed) {
    engine::GameObject* banner = bed.Find("AdLayer/Banner");
    return banner && banner->activeInHierarchy();
}

int MusicActions(AdTestBed& bed, const std::string& action) {
    int count = 0;
    for (const auto& record : bed.audio().records())
        count += record.action == action && record.clip == "music";
    return count;
}

void WatchToTheEnd(AdTestBed& bed) {
    bed.videos().ShowVideoAds();
    ASSERT_TRUE(bed.StepUntil([&] {
        engine::GameObject* label = bed.Find("AdLayer/FullScreen/Countdown/Label");
        return label && label->GetComponent<engine::Text>()->text() == "Reward earned";
    }));
}

TEST(VTLTapdaqAdapter, AFailedConfigurationIsTriedAgainOnTheFirstOnlineFrame) {
    AdTestBed bed({"--ad-fail-config", "1"});
    bed.SetOnline(false);
    ASSERT_TRUE(bed.StepUntil([&] { return bed.adapter().isCantLoadConfig; }));
    // Two seconds would be enough for a retry of the online schedule, so the unchanged flag and an
    // isIniting that stays false show that the adapter is waiting for the network.
    bed.RunFor(2);
    EXPECT_TRUE(bed.adapter().isCantLoadConfig);
    EXPECT_FALSE(bed.adapter().isIniting);

    bed.SetOnline(true);
    bed.Step();
    EXPECT_TRUE(bed.adapter().isIniting);
    ASSERT_TRUE(bed.StepUntil([&] { return bed.adapter().isBannerOpen(); }));
    EXPECT_FALSE(bed.adapter().isCantLoadConfig);
    EXPECT_TRUE(BannerShown(bed));
}

// Against a server that never gives a configuration, the tries go at once, then 1, 2, 4 and 8 s
// apart, and the frame loop is free to sleep between them.
TEST(VTLTapdaqAdapter, AConfigurationThatKeepsFailingIsTriedAgainAfterDoublingWaits) {
    AdTestBed bed({"--ad-fail-config", "1000"});
    int failures = 0;
    // Hooked up before the first step, because the first two tries come at about 0 s and would
    // otherwise be missed.
    bed.ads().configurationFailed.Add([&](const engine::ads::AdLayerError&) { ++failures; });
    bed.system();
    int awakeFrames = 0;
    // At about 60 frames a second this is 10 s, which lies well between the fifth try at 7 s and
    // the sixth at 15 s, so a small drift in timing cannot change the count.
    for (int frame = 0; frame < 600; ++frame) {
        bed.Step();
        awakeFrames += bed.engine.AwaitsOutsideWork() ? 1 : 0;
    }
    // Tries at about 0, 0, 1, 3 and 7 s; the next is due at 15 s.
    EXPECT_EQ(failures, 5);
    EXPECT_LT(awakeFrames, 60);
    EXPECT_TRUE(bed.adapter().isCantLoadConfig);
}

TEST(VTLTapdaqAdapter, AHiddenBannerStaysLoadedAndOpenAndShowsAgainWithoutALoad) {
    AdTestBed bed;
    bed.StartAdverts();
    EXPECT_EQ(bed.Count("banner open"), 1);
    EXPECT_TRUE(BannerShown(bed));
    EXPECT_FALSE(bed.adapter().is_state_show()) << "nothing sets the show state";

    bed.adapter().SetShowBanner(false, kBottom);
    bed.Step();
    EXPECT_FALSE(BannerShown(bed));
    EXPECT_TRUE(bed.adapter().isBannerOpen());
    EXPECT_TRUE(bed.adapter().isBannerLoad());
    EXPECT_EQ(bed.adapter().bannerPosition, kBottom);

    bed.adapter().SetShowBanner(true, VTLTapdaqAdapter::BannerPosition::Top);
    bed.Step();
    EXPECT_TRUE(BannerShown(bed));
    EXPECT_EQ(bed.adapter().bannerPosition, VTLTapdaqAdapter::BannerPosition::Top);
    EXPECT_EQ(bed.Count("banner open"), 1);
}

TEST(VTLTapdaqAdapter, ABannerWithNoFillIsAskedForAgainEightySecondsOfGameTimeLater) {
    AdTestBed bed({"--ad-no-fill", "banner"});
    bed.system();
    ASSERT_TRUE(bed.StepUntilNoted("banner gone"));
    EXPECT_FALSE(bed.adapter().isBannerOpen());
    EXPECT_TRUE(bed.adapter().IsInvoking("RequestBanner"));
    // The request has only just failed, so 78 s stay short of the 80 s wait. The 300 steps allowed
    // next, about 5 s, carry the clock past it to about 83 s.
    bed.RunFor(78);
    EXPECT_EQ(bed.Count("banner gone"), 1);
    ASSERT_TRUE(bed.StepUntil([&] { return bed.Count("banner gone") == 2; }, 300));
    EXPECT_TRUE(bed.adapter().IsInvoking("RequestBanner"));
    EXPECT_FALSE(BannerShown(bed));
}

TEST(VTLTapdaqAdapter, TheBannerSwitchedOffBySettingsIsDestroyedInsteadOfShown) {
    AdTestBed bed;
    VTLGameData& data = bed.engine.CreateObject("GameData").AddComponent<VTLGameData>();
    bed.StartAdverts();
    // Switched off with the banner already open, so the show request that follows has to take it
    // down, not just refuse to load a new one.
    data.appConfigurationData->isBannerEnabled = false;
    bed.adapter().SetShowBanner(true, kBottom);
    bed.Step();
    EXPECT_EQ(bed.noted.back(), "banner gone");
    EXPECT_FALSE(bed.adapter().isBannerOpen());
    EXPECT_FALSE(bed.adapter().isBannerLoad());
    EXPECT_FALSE(BannerShown(bed));
}

// The limit itself belongs to the wide side: 0.6 gives the leaderboard and 0.59 the smart banner.
// A NaN aspect must fall to the smart banner. Since ordered comparisons with NaN are false, a
// check such as aspect >= 0.6 gives that result, while aspect < 0.6 would turn it round.
TEST(VTLTapdaqAdapter, UprightPhonesGetTheSmartBannerAndWiderScreensTheLeaderboard) {
    struct Case {
        float aspect;
        BannerSize size;
    };
    for (const Case& c : {Case{0.6f, BannerSize::Leaderboard},
                          {1.5f, BannerSize::Leaderboard},
                          {0.59f, BannerSize::Smart},
                          {0.5625f, BannerSize::Smart},
                          {std::nanf(""), BannerSize::Smart}})
        EXPECT_EQ(VTLTapdaqAdapter::BannerSizeForAspect(c.aspect), c.size) << c.aspect;
}

TEST(VTLTapdaqAdapter, AVideoWatchedToTheEndCompletesOnceAtTheCloseAndTheMusicComesBackASecondLater) {
    AdTestBed bed({"--ad-video-seconds", "1"});
    bed.StartAdverts();
    bed.sound->PlayMusic();
    bed.noted.clear();
    WatchToTheEnd(bed);
    EXPECT_EQ(MusicActions(bed, "pause"), 1);
    ASSERT_TRUE(bed.StepUntilNoted("rewarded"));
    EXPECT_EQ(bed.noted, (std::vector<std::string>{"rewarded"}));
    EXPECT_TRUE(bed.adapter().isVideoReceivedRewarded);

    bed.Tap("AdLayer/FullScreen/Close");
    // Five steps are far less than the one-second wait of a close without a reward, so a close
    // after the reward has to complete without that wait.
    ASSERT_TRUE(bed.StepUntilNoted("video complete", 5));
    EXPECT_EQ(bed.noted, (std::vector<std::string>{"rewarded", "complete", "video complete"}));
    bed.RunFor(0.9f);
    EXPECT_EQ(MusicActions(bed, "resume"), 0);
    bed.RunFor(0.2f);
    EXPECT_EQ(MusicActions(bed, "resume"), 1);
    // The next video is asked for at once.
    EXPECT_TRUE(bed.StepUntil([&] { return bed.videos().isVideoReward(); }));
    bed.RunFor(2);
    EXPECT_EQ(bed.Count("video complete"), 1);
}

TEST(VTLTapdaqAdapter, AVideoClosedEarlyFailsOneSecondOfRealTimeLaterEvenWhileTheGameIsPaused) {
    AdTestBed bed;
    bed.StartAdverts();
    bed.noted.clear();
    bed.videos().ShowVideoAds();
    bed.Step();
    bed.Tap("AdLayer/FullScreen/Close");
    // With the time scale at 0 a wait in game time would not end, so the reports below prove that
    // the adapter counts real time here.
    bed.engine.time().timeScale = 0;
    bed.Step(56);
    EXPECT_TRUE(bed.noted.empty());
    // A second close within the second replaces the first wait: one completion in all.
    bed.adapter().AdClosed(AdEvent{VTLTapdaqAdapter::VIDEO_TYPE, "", "default", {}});
    // This is 115 frames after the first close but 59 after the second. Had the first wait gone
    // on, its report would have come at about frame 60. Three more steps make 62 and pass the
    // second.
    bed.Step(59);
    EXPECT_TRUE(bed.noted.empty());
    bed.Step(3);
    // The next video, asked for at the completion, may already have come in.
    ASSERT_GE(bed.noted.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(bed.noted.begin(), bed.noted.begin() + 2),
              (std::vector<std::string>{"incomplete", "video failed"}));
    bed.Step(120);
    EXPECT_EQ(bed.Count("incomplete"), 1);
    EXPECT_EQ(bed.Count("video failed"), 1);
}

TEST(VTLTapdaqAdapter, ARewardValidatedJustAfterTheCloseStillCompletesTheVideo) {
    // The 400 ms latency lets the close come before the reward's validation, yet is well inside
    // the second that the adapter waits before it gives up a closed video.
    AdTestBed bed({"--ad-video-seconds", "1", "--ad-latency-ms", "400"});
    bed.StartAdverts();
    bed.noted.clear();
    WatchToTheEnd(bed);
    // The server's validation is still on its way.
    EXPECT_TRUE(bed.noted.empty());
    bed.Tap("AdLayer/FullScreen/Close");
    ASSERT_TRUE(bed.StepUntil([&] { return bed.noted.size() >= 3; }, 120));
    EXPECT_EQ(bed.noted, (std::vector<std::string>{"rewarded", "complete", "video complete"}));
}

TEST(VTLTapdaqAdapter, AVideoWhoseRewardCannotBeCheckedEndsInTheFailedPathAndSaysSo) {
    AdTestBed bed({"--ad-video-seconds", "1"});
    bed.StartAdverts();
    bed.noted.clear();
    bed.videos().ShowVideoAds();
    bed.Step();
    // The host stops after the video has been shown, so the show succeeds and the reward check at
    // its end finds no server.
    bed.host.Stop();
    ASSERT_TRUE(bed.StepUntil([&] {
        engine::GameObject* label = bed.Find("AdLayer/FullScreen/Countdown/Label");
        return label &&
               label->GetComponent<engine::Text>()->text() == "Reward not confirmed: no reward given";
    }));
    bed.Tap("AdLayer/FullScreen/Close");
    ASSERT_TRUE(bed.StepUntilNoted("video failed", 90));
    EXPECT_EQ(bed.Count("rewarded"), 0);
    EXPECT_EQ(bed.Count("video complete"), 0);
    EXPECT_EQ(bed.Count("incomplete"), 1);
}

TEST(VTLTapdaqAdapter, NoVideoReadyMeansNoOfferAndAShowRequestOnlyTurnsTheMusicBackOn) {
    AdTestBed bed({"--ad-no-fill", "rewarded_video_interstitial"});
    bed.system();
    ASSERT_TRUE(bed.StepUntilNoted("video not load"));
    EXPECT_FALSE(bed.videos().isVideoReward());
    bed.sound->PlayMusic();
    // No frame is stepped between this request and the two checks, so the pause and the resume
    // both happen inside the call.
    bed.videos().ShowVideoAds();
    EXPECT_EQ(MusicActions(bed, "pause"), 1);
    EXPECT_EQ(MusicActions(bed, "resume"), 1);
    bed.RunFor(3);
    EXPECT_EQ(bed.Count("video complete") + bed.Count("video failed"), 0);
    EXPECT_FALSE(bed.ads().IsShowingFullScreen());
}

TEST(VTLTapdaqAdapter, AnUnavailableVideoIsAskedForAgainAMinuteLaterOnlyWhenOnline) {
    AdTestBed bed({"--ad-no-fill", "rewarded_video_interstitial"});
    bed.system();
    // Asked for twice at start-up: by the request service and at the configuration.
    ASSERT_TRUE(bed.StepUntil([&] { return bed.Count("video not load") == 2; }));
    bed.RunFor(59);
    EXPECT_EQ(bed.Count("video not load"), 2);
    ASSERT_TRUE(bed.StepUntil([&] { return bed.Count("video not load") == 4; }, 300));

    bed.SetOnline(false);
    bed.RunFor(61);
    bed.SetOnline(true);
    // Two full minutes online: the retry that came due offline has to be dropped, not put off
    // until the network returns.
    bed.RunFor(120);
    EXPECT_EQ(bed.Count("video not load"), 4);
}

// The start-up retries are over by then, so only the report of the expired video brings another.
TEST(VTLTapdaqAdapter, AVideoThatExpiredBeforeItsShowIsReportedGoneAndAskedForAgainAMinuteLater) {
    AdTestBed bed({"--ad-fail-display", "rewarded_video_interstitial"});
    bed.system();
    ASSERT_TRUE(bed.StepUntil([&] { return bed.videos().isVideoReward(); }));
    bed.RunFor(61);
    const int reports = bed.Count("video not load");
    bed.videos().ShowVideoAds();
    bed.Step(2);
    EXPECT_FALSE(bed.ads().IsShowingFullScreen());
    EXPECT_EQ(bed.Count("video not load"), reports + 1);
    EXPECT_FALSE(bed.videos().isVideoReward());
    bed.RunFor(61);
    EXPECT_TRUE(bed.videos().isVideoReward());
}

TEST(VTLTapdaqAdapter, TheMinuteBeforeTheNextVideoRequestRunsOnTheSceneClockThatASceneChangeRestarts) {
    AdTestBed bed({"--ad-no-fill", "rewarded_video_interstitial"});
    // The other scene sets up nothing of its own, so the later requests show that the adapter
    // outlives the scene change.
    bed.engine.scenes().Register("Other", [](engine::Engine&) {});
    bed.system();
    ASSERT_TRUE(bed.StepUntil([&] { return bed.Count("video not load") == 2; }));
    bed.RunFor(30);
    // A deadline, not a check every frame: an idle window sleeps through the minute.
    EXPECT_GT(bed.engine.SecondsUntilNextChange(), 20);
    bed.engine.scenes().LoadScene("Other");
    // The 30 s before the change and these 50 s make 80, more than the minute, yet no request is
    // due, because the wait counts from the restart. The 900 steps that follow, about 15 s, bring
    // the new scene to about 65 s and past the deadline.
    bed.RunFor(50);
    EXPECT_EQ(bed.Count("video not load"), 2);
    ASSERT_TRUE(bed.StepUntil([&] { return bed.Count("video not load") == 4; }, 900));
}

TEST(VTLTapdaqAdapter, EventsOfAnotherAdTypeChangeNothing) {
    AdTestBed bed;
    bed.StartAdverts();
    bed.noted.clear();
    const AdEvent other{"offerwall", "", "default", {}};
    bed.adapter().AdClosed(other);
    bed.adapter().AdNotAvailable(other);
    bed.adapter().AdAvailable(other);
    // Two seconds outlast the one-second wait of a close, so a close that was wrongly accepted
    // would have been noted by now.
    bed.RunFor(2);
    EXPECT_TRUE(bed.noted.empty());
    EXPECT_TRUE(bed.adapter().isBannerOpen());
}

// The adapter's plain requests go to the SDK for its placement tag, each for its own ad type.
TEST(VTLTapdaqAdapter, ThePlainRequestsLoadTheirTypeForThePlacementTagAndTheTestBannerShows) {
    AdTestBed bed;
    bed.StartAdverts();
    EXPECT_TRUE(bed.adapter().IsVideoLoaded());
    struct Case {
        void (VTLTapdaqAdapter::*load)();
        const char* type;
    };
    const Case cases[] = {{&VTLTapdaqAdapter::RequestRewardBasedVideo, VTLTapdaqAdapter::VIDEO_TYPE},
                          {&VTLTapdaqAdapter::LoadRewardedVideoInterstitial, VTLTapdaqAdapter::VIDEO_TYPE},
                          {&VTLTapdaqAdapter::LoadStaticInterstitial, VTLTapdaqAdapter::INTERSTITIAL_TYPE},
                          {&VTLTapdaqAdapter::LoadVideoInterstitial, engine::ads::kVideoType}};
    int index = 0;
    for (const Case& c : cases) {
        // Gives each case a tag of its own, placement0 to placement3. With a shared tag the second
        // VIDEO_TYPE request would find the first one's advert ready and prove nothing.
        const std::string tag = "placement" + std::to_string(index++);
        bed.adapter().placementTag = tag;
        ASSERT_FALSE(bed.ads().IsReady(c.type, tag));
        (bed.adapter().*c.load)();
        EXPECT_TRUE(bed.StepUntil([&] { return bed.ads().IsReady(c.type, tag); })) << c.type << " " << tag;
    }
    EXPECT_FALSE(bed.adapter().IsVideoLoaded()) << "no rewarded video was asked for under the last tag";

    bed.adapter().SetShowBanner(false, kBottom);
    bed.Step();
    ASSERT_FALSE(BannerShown(bed));
    bed.adapter().TestShowBanner(kBottom);
    bed.Step();
    EXPECT_TRUE(BannerShown(bed));
}

TEST(VTLTapdaqAdapter, WaitingOldOneRemoveRunsItsCallbackAfterTwoSecondsOfGameTime) {
    AdTestBed bed;
    bed.system();
    int called = 0;
    bed.adapter().StartCoroutine(bed.adapter().WaitingOldOneRemove([&called] { ++called; }));
    // 1.9 s fall short of the two-second wait; the further 0.2 s make 2.1 s, so the callback has
    // to run in the second stretch.
    bed.RunFor(1.9f);
    EXPECT_EQ(called, 0);
    bed.RunFor(0.2f);
    EXPECT_EQ(called, 1);
}

}  // namespace
