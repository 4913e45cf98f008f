/*
 * Checks the platform services that record requests instead of carrying them out. One test lets
 * PlatformServices::Of choose the implementation for a headless run; the others use a fixture that
 * installs a recorder on its own engine. They then make requests through the services and read
 * back what was recorded, answering dialogs by hand where a callback is waiting.
 */
#include "engine/platform/RecordingPlatformServices.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"

using namespace engine;

namespace {

class RecordingPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Runs after the members below are constructed, so messages logged while installing the
        // recorder are dropped as well.
        Log::ClearCapture();
    }
    // Must stay declared before services, whose initialiser uses the engine; members are
    // initialised in order of declaration.
    Engine engine;
    RecordingPlatformServices& services = static_cast<RecordingPlatformServices&>(
        PlatformServices::Install(engine, std::make_unique<RecordingPlatformServices>(engine)));
};

TEST(PlatformServicesChoice, HeadlessRunGetsTheRecorderOnceAndKeepsItAcrossScenes) {
    // Has to be set before the first call of Of, which makes the choice.
    setenv("SPOTWELL_HEADLESS", "1", 1);
    Engine engine;
    PlatformServices& first = PlatformServices::Of(engine);
    EXPECT_NE(dynamic_cast<RecordingPlatformServices*>(&first), nullptr);
    engine.scenes().Register("Next", [](Engine&) {});
    engine.scenes().LoadScene("Next");
    engine.Frame(1.0f / 60);
    // Compares addresses, because a second recorder of the same type would pass a check of the
    // type alone.
    EXPECT_EQ(&PlatformServices::Of(engine), &first);
}

TEST_F(RecordingPlatformTest, DialogsWaitForTheirAnswersInOrder) {
    std::vector<int> answers;
    services.ShowDialog({"", "No internet", "", "", "OK"}, [&](int button) { answers.push_back(button); });
    // The added 10 shows which callback ran: button 1 arrives as 11.
    services.ShowDialog({"", "Second", "Yes", "No", ""}, [&](int button) { answers.push_back(10 + button); });
    services.ShowDialog({"", "Ignored answer", "", "", "OK"}, nullptr);
    ASSERT_EQ(services.dialogs().size(), 3u);
    EXPECT_EQ(services.dialogs()[0].message, "No internet");
    EXPECT_EQ(services.dialogs()[0].closeLabel, "OK");
    EXPECT_TRUE(answers.empty());

    // Each call answers the oldest waiting dialog. The third has no callback, so its answer
    // returns true but adds nothing to the list; the fourth call finds no dialog waiting and
    // returns false.
    EXPECT_TRUE(services.AnswerDialog(2));
    EXPECT_TRUE(services.AnswerDialog(1));
    EXPECT_TRUE(services.AnswerDialog(-1));
    EXPECT_FALSE(services.AnswerDialog(0));
    EXPECT_EQ(answers, (std::vector<int>{2, 11}));
}

TEST_F(RecordingPlatformTest, RecordsAcceptedUrlsAndRefusesOtherSchemesWithAnError) {
    EXPECT_TRUE(services.OpenUrl("mailto:help@example.com?subject=a&body=b"));
    EXPECT_FALSE(services.OpenUrl("file:///home/player/.ssh/id_rsa"));
    EXPECT_TRUE(services.OpenUrl("https://example.com/page"));
    EXPECT_EQ(services.openedUrls(), (std::vector<std::string>{"mailto:help@example.com?subject=a&body=b",
                                                               "https://example.com/page"}));
    EXPECT_TRUE(Log::Contains("file:///home/player/.ssh/id_rsa"));
}

TEST_F(RecordingPlatformTest, RecordsSleepVibrationAndQuit) {
    // Empty until the first request, so never having asked differs from having asked for the
    // system setting.
    EXPECT_FALSE(services.sleepTimeout().has_value());
    services.SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(services.sleepTimeout(), SleepTimeout::NeverSleep);
    services.SetSleepTimeout(SleepTimeout::SystemSetting);
    EXPECT_EQ(services.sleepTimeout(), SleepTimeout::SystemSetting);

    services.Vibrate();
    services.Vibrate(0.1f);
    EXPECT_EQ(services.vibrationCount(), 2);

    EXPECT_FALSE(engine.quitRequested());
    services.Quit();
    EXPECT_TRUE(services.quitRequested());
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
