// The win counter of the rating prompt: every fifth win opens the prompt one second of game time
// later, the count lives in the preference store, and a visit to the store page ends the counting.
#include "online/RateSystem.h"

#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "core/CoreServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "tests/core/CoreTestBed.h"

namespace {

using Vantrel::Common::RateSystem;

// Puts a counting factory in the place of the prompt's template, so a test sees how often the
// prompt opened without building the real dialog.
class RateSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        bed.engine.templates().Register(
            "Templates/RateSystem",
            [this](engine::Engine& engine, engine::GameObject*) -> engine::GameObject& {
                ++prompts;
                return engine.CreateObject("Prompt");
            });
        rate = &bed.engine.CreateObject("RateSystem").AddComponent<RateSystem>();
        // One frame passes before the first win, so the component has started by the time LogRate
        // is called.
        bed.runner.Step();
    }
    void Win(int times = 1) {
        for (int i = 0; i < times; ++i) rate->LogRate();
    }
    // Turns seconds into frames at 60 a second; adding 0.5 before the cast rounds to the nearest
    // frame, so 0.95 gives 57 and 0.1 gives 6.
    void RunFor(float seconds) { bed.runner.Step(static_cast<int>(seconds * 60 + 0.5f)); }

    coretest::CoreTestBed bed;
    RateSystem* rate = nullptr;
    int prompts = 0;
};

TEST_F(RateSystemTest, TheFifthWinResetsTheCountAndOpensThePromptOneSecondLater) {
    Win(4);
    RunFor(2);
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(bed.preferences().GetInt(RateSystem::LOG_COUNT_KEY), 4);

    Win();
    // The count is back at 0 at the win itself, before the prompt has opened.
    EXPECT_EQ(bed.preferences().GetInt(RateSystem::LOG_COUNT_KEY), 0);
    RunFor(0.95f);
    EXPECT_EQ(prompts, 0);
    // The prompt is absent after 57 frames and there after 63, which brackets the delay of 60
    // frames.
    RunFor(0.1f);
    EXPECT_EQ(prompts, 1);

    Win(5);
    RunFor(1.1f);
    EXPECT_EQ(prompts, 2) << "the tenth win opens it again";
}

// A count stored at the int limit is one win away from the prompt, not an overflow into the negative.
TEST_F(RateSystemTest, ACountStoredAtTheIntLimitStillOpensThePrompt) {
    bed.preferences().SetInt(RateSystem::LOG_COUNT_KEY, std::numeric_limits<int>::max());
    Win();
    EXPECT_EQ(bed.preferences().GetInt(RateSystem::LOG_COUNT_KEY), 0);
    RunFor(1.1f);
    EXPECT_EQ(prompts, 1);
}

TEST_F(RateSystemTest, TheCountSurvivesARestartOfTheStore) {
    Win(3);
    // The flush puts the count on disk, where a second Preferences object on the same file reads
    // it as a restarted game would.
    bed.preferences().FlushIfDirty();
    engine::Preferences reopened(bed.folder.Path() / "preferences.json");
    EXPECT_EQ(reopened.GetInt(RateSystem::LOG_COUNT_KEY), 3);
}

TEST_F(RateSystemTest, AfterTheStoreVisitWinsAreNeitherCountedNorPrompted) {
    Win(2);
    RateSystem::Setis_rate_ready(true);
    EXPECT_EQ(bed.preferences().GetInt(RateSystem::READY_KEY), 1);
    Win(10);
    RunFor(2);
    EXPECT_EQ(prompts, 0);
    // The two wins from before the flag are still the count: the ten later ones neither raised nor
    // reset it.
    EXPECT_EQ(rate->un_rate_time_count(), 2);
}

TEST_F(RateSystemTest, OnlyAStoredOneMeansReady) {
    // The flag is compared with 1, not tested for being non-zero, so 2 and -1 do not count as
    // ready.
    for (int stored : {0, 2, -1}) {
        bed.preferences().SetInt(RateSystem::READY_KEY, stored);
        EXPECT_FALSE(RateSystem::is_rate_ready()) << stored;
    }
    bed.preferences().SetInt(RateSystem::READY_KEY, 1);
    EXPECT_TRUE(RateSystem::is_rate_ready());
}

TEST_F(RateSystemTest, ThePendingPromptDiesWithTheCounterAndIsLogOnStartCountsOnce) {
    Win(5);
    // The counter goes while its one-second delay is still running; the 1.5 seconds that follow
    // pass the moment the prompt was due.
    bed.engine.Destroy(rate->gameObject());
    RunFor(1.5f);
    EXPECT_EQ(prompts, 0);

    // The fifth win left the stored count at 0, so the 1 read below is exactly one count, made by
    // the new component's start in the next step.
    bed.engine.CreateObject("Counter").AddComponent<RateSystem>().isLogOnStart = true;
    bed.runner.Step();
    EXPECT_EQ(bed.preferences().GetInt(RateSystem::LOG_COUNT_KEY), 1);
}

}  // namespace
