/*
 * Plays through level starts and screen arrivals to check when the interstitial rules show a
 * full-screen ad and when they only count. A rule adds one per arrival, shows an ad once its
 * configured count is reached, and goes back to zero when the ad is shown. The rules read their
 * switches and counts from the VTLGameData object, so the tests change those settings in place. An
 * ad takes frames to load, so tests step the engine until one is ready before they expect it on
 * screen.
 */
#include "online/VTLInterstialSystem.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "core/VTLAppConfigurationData.h"
#include "core/VTLGameData.h"
#include "engine/core/Log.h"
#include "online/VTLInterstitialCounter.h"
#include "tests/online/AdTestBed.h"

namespace {

using adtest::AdTestBed;

// Counts exact matches only; each comparison adds 0 or 1.
int NotAvailableLines() {
    int count = 0;
    for (const auto& line : engine::Log::Captured())
        count += line.text == "Interstitial is not available yet!";
    return count;
}

class VTLInterstialSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The settings belong to this component, so it has to exist before a rule is asked to show
        // anything. The pointers kept here are valid as long as the bed.
        data = &bed.engine.CreateObject("GameData").AddComponent<VTLGameData>();
        settings = data->appConfigurationData.get();
        rules = bed.system().interstitialSystem.get();
    }
    bool Interstitial() { return bed.ads().IsReady(VTLTapdaqAdapter::INTERSTITIAL_TYPE, "default"); }
    // One level start; whether it put an interstitial on screen, which is then closed again.
    bool Start() {
        rules->ShowInterstitialBeforeGameplayAlways();
        // The ad is looked for one frame after the rule has asked for it.
        bed.Step();
        if (!bed.ads().IsShowingFullScreen()) return false;
        bed.Tap("AdLayer/FullScreen/Close");
        // Waits for the next ad to load, so that a later start is decided by the count and not by
        // a missing ad. EXPECT is used because the ASSERT macros return void and cannot stand in a
        // function returning bool.
        EXPECT_TRUE(bed.StepUntil([&] { return Interstitial(); }));
        return true;
    }
    int counter() const { return rules->interstitialCounter._beforePlayCounter; }

    AdTestBed bed;
    VTLGameData* data = nullptr;
    Vantrel::AppConfiguration::VTLAppConfigurationData* settings = nullptr;
    VTLInterstialSystem* rules = nullptr;
};

TEST_F(VTLInterstialSystemTest, WithTheDefaultsEveryThirdLevelStartShowsAnInterstitial) {
    bed.StartAdverts();
    engine::Log::ClearCapture();
    std::vector<bool> shown;
    for (int start = 1; start <= 6; ++start) shown.push_back(Start());
    // Starts 1 and 2 bring the counter to 1 and 2. Start 3 brings it to 3, shows the ad and clears
    // it, and the same cycle follows.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));
    EXPECT_EQ(counter(), 0);
    // The line is also logged when an ad is ready but the count is not yet reached: six starts
    // less the two that showed an ad.
    EXPECT_EQ(NotAvailableLines(), 4);
}

TEST_F(VTLInterstialSystemTest, AStartThatFindsNoInterstitialReadyKeepsCountingUntilOneIs) {
    // Stops in the gap between the adverts being configured and the first interstitial being
    // loaded.
    ASSERT_TRUE(bed.StepUntil([&] { return bed.ads().IsConfigured(); }));
    ASSERT_FALSE(Interstitial());
    // Calls the rule directly instead of Start(), so no frame passes in which an ad could finish
    // loading.
    for (int start = 1; start <= 3; ++start) rules->ShowInterstitialBeforeGameplayAlways();
    EXPECT_FALSE(bed.ads().IsShowingFullScreen());
    // The count is cleared only by an ad that is shown, so it stays at 3 here.
    EXPECT_EQ(counter(), 3);
    EXPECT_EQ(NotAvailableLines(), 3);
    ASSERT_TRUE(bed.StepUntil([&] { return Interstitial(); }));
    // This start brings the count to 4 and still shows the ad, so the rule asks for at least
    // three, not exactly three.
    EXPECT_TRUE(Start());
    EXPECT_EQ(counter(), 0);
}

TEST_F(VTLInterstialSystemTest, ALevelReachedByAVideoIsNeitherInterruptedNorCounted) {
    bed.StartAdverts();
    EXPECT_FALSE(Start());
    EXPECT_FALSE(Start());
    rules->nextLevelByWatchingVideo = true;
    // This would have been the third counted start. The flag lets it pass, is used up by it, and
    // leaves the count at 2, so the next start is the one that shows.
    EXPECT_FALSE(Start());
    EXPECT_FALSE(rules->nextLevelByWatchingVideo);
    EXPECT_EQ(counter(), 2);
    EXPECT_TRUE(Start());
}

TEST_F(VTLInterstialSystemTest, SwitchedOffTheRuleOnlyClearsTheVideoFlagAndAZeroCountShowsEveryTime) {
    bed.StartAdverts();
    settings->isEnabledInterstitialBeforeGameplay = false;
    rules->nextLevelByWatchingVideo = true;
    for (int start = 1; start <= 4; ++start) EXPECT_FALSE(Start());
    EXPECT_FALSE(rules->nextLevelByWatchingVideo);
    // Starts made while the rule is off are not counted, so switching it on later begins from
    // zero.
    EXPECT_EQ(counter(), 0);

    settings->isEnabledInterstitialBeforeGameplay = true;
    // With a required count of 0, the first arrival already meets it.
    settings->numArriveGamePlayBeforeDialplayInterstitial = 0;
    EXPECT_TRUE(Start());
    EXPECT_TRUE(Start());
}

// The home, level-map and game-over rules: each counts only while its switch is on and shows an
// interstitial once its own count is reached.
TEST_F(VTLInterstialSystemTest, TheHomeMapAndGameOverRulesEachCountAndShowOnTheirOwnSwitch) {
    // The reference members bind to the live settings and counters, so writing through a Rule
    // changes what the system reads. This works through a const Rule too, because const does not
    // reach the object a reference names.
    struct Rule {
        const char* name;
        bool& enabled;
        int& count;
        int32_t& counter;
        std::function<void()> show;
    };
    VTLInterstitialCounter& counters = rules->interstitialCounter;
    const std::vector<Rule> rulesToCheck{
        {"home", settings->isEnabledInterstitialHomeScreen, settings->numArriveHomeBeforeDisplayInterstitial,
         counters._homeCounter, [this] { rules->ShowInterstitialAtHome(); }},
        {"map", settings->isEnabledInterstitialMapScreen, settings->numArriveMapBeforeDisplayInterstitial,
         counters._mapCounter, [this] { rules->ShowInterstitialAtMap(); }},
        {"game over", settings->isEnabledInterstitialGameOver,
         settings->numArriveGameOverBeforeDialplayInterstitial, counters._gameOverCounter,
         [this] { rules->ShowInterstitialAtGameOver(); }},
    };
    bed.StartAdverts();
    for (const Rule& rule : rulesToCheck) {
        SCOPED_TRACE(rule.name);
        // A call while the switch is off must leave the counter at 0; otherwise the count of 2 set
        // below would be reached one call early.
        rule.show();
        EXPECT_EQ(rule.counter, 0) << "switched off by default";
        rule.enabled = true;
        rule.count = 2;
        rule.show();
        bed.Step();
        EXPECT_FALSE(bed.ads().IsShowingFullScreen());
        EXPECT_EQ(rule.counter, 1);
        rule.show();
        bed.Step();
        ASSERT_TRUE(bed.ads().IsShowingFullScreen());
        EXPECT_EQ(rule.counter, 0);
        bed.Tap("AdLayer/FullScreen/Close");
        // The rules share one supply of ads, so the next one in the list needs a fresh
        // interstitial loaded.
        ASSERT_TRUE(bed.StepUntil([&] { return Interstitial(); }));
    }
}

TEST(VTLInterstialSystemGameOver, WithoutAnInterstitialTheGameOverRuleShowsAVideoOnceItsCountIsReached) {
    // With no interstitial to be had, the video is the only ad that can appear.
    AdTestBed bed({"--ad-no-fill", "static_interstitial"});
    VTLGameData& data = bed.engine.CreateObject("GameData").AddComponent<VTLGameData>();
    data.appConfigurationData->isEnabledInterstitialGameOver = true;
    data.appConfigurationData->numArriveGameOverBeforeDialplayInterstitial = 2;
    VTLInterstialSystem& rules = *bed.system().interstitialSystem;
    ASSERT_TRUE(bed.StepUntil([&] { return bed.ads().IsConfigured(); }));

    rules.ShowInterstitialOrVideoAtGameOver();
    EXPECT_TRUE(engine::Log::Contains("IsAllowShowAtGameOver False"));
    // The count is 1 of 2 so far. The video has to be loaded before the second call, which reaches
    // the count and shows it.
    ASSERT_TRUE(bed.StepUntil([&] { return bed.ads().IsReady(engine::ads::kVideoType, "default"); }));
    rules.ShowInterstitialOrVideoAtGameOver();
    EXPECT_TRUE(engine::Log::Contains("IsAllowShowAtGameOver True"));
    bed.Step();
    EXPECT_TRUE(bed.ads().IsShowingFullScreen());
    EXPECT_EQ(rules.interstitialCounter._gameOverCounter, 0);
}

TEST(VTLInterstitialCounter, EachArrivalAddsOneToItsOwnCounterAndEachResetClearsOnlyThatOne) {
    // Pointers to members let a single loop run the same check on all four counters.
    struct Case {
        const char* name;
        void (VTLInterstitialCounter::*arrive)();
        void (VTLInterstitialCounter::*reset)();
        int32_t VTLInterstitialCounter::*counter;
    };
    const std::vector<Case> cases{
        {"gameplay", &VTLInterstitialCounter::ArriveGamePlay, &VTLInterstitialCounter::ResetArriveGamePlay,
         &VTLInterstitialCounter::_beforePlayCounter},
        {"home", &VTLInterstitialCounter::ArrivedHome, &VTLInterstitialCounter::ResetArriveHome,
         &VTLInterstitialCounter::_homeCounter},
        {"map", &VTLInterstitialCounter::ArriveMap, &VTLInterstitialCounter::ResetArriveMap,
         &VTLInterstitialCounter::_mapCounter},
        {"game over", &VTLInterstitialCounter::ArriveGameOver, &VTLInterstitialCounter::ResetArriveGameOver,
         &VTLInterstitialCounter::_gameOverCounter},
    };
    for (const Case& tested : cases) {
        VTLInterstitialCounter counters;
        // All start at 5, so a change to the wrong counter is noticed whether it adds or clears.
        // The tested one goes from 5 to 7 and then to 0, while the others stay at 5.
        for (const Case& other : cases) counters.*other.counter = 5;
        (counters.*tested.arrive)();
        (counters.*tested.arrive)();
        EXPECT_EQ(counters.*tested.counter, 7) << tested.name;
        (counters.*tested.reset)();
        // The entries are told apart by address, so both loops must go by reference; a copy would
        // match nothing.
        for (const Case& other : cases)
            EXPECT_EQ(counters.*other.counter, &other == &tested ? 0 : 5)
                << tested.name << " / " << other.name;
    }
}

}  // namespace
