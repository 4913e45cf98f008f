// The results panel: its statistics texts, and the next, restart and home buttons after a win and
// after a loss.
#include <gtest/gtest.h>

#include "app/EditorScene.h"
#include "engine/ui/Text.h"
#include "gameplay/VTLGameOverController.h"
#include "gameplay/VTLWinGroup.h"
#include "online/VTLTapdaqListener.h"
#include "tests/gameplay/GamePlayTestBed.h"

namespace {

using gameplaytest::GamePlayTestBed;

// Seconds to run after a tap on a button, so that its bounce is over and its action has happened.
constexpr float kBounce = 0.75f;

// Seconds are cut, not rounded: 59.99 stays 00:59, and 125.9 becomes 125, which is 2 minutes and 5
// seconds. Two digits are a least width, so 120 lives and 100 minutes (6000 seconds) keep their
// third digit.
TEST(VTLWinGroupTest, StatisticsShowTwoDigitsAndWholeSecondsAsMinutes) {
    struct Case {
        int lives, hints;
        float seconds;
        const char* life;
        const char* hint;
        const char* time;
    };
    const Case cases[] = {{0, 1, 59.99f, "00", "01", "00:59"},
                          {3, 12, 125.9f, "03", "12", "02:05"},
                          {120, 0, 6000, "120", "00", "100:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(VTLWinGroup::TwoDigits(c.lives), c.life);
        EXPECT_EQ(VTLWinGroup::TwoDigits(c.hints), c.hint);
        EXPECT_EQ(VTLWinGroup::MinutesAndSeconds(c.seconds), c.time);
    }
}

// Each test starts with level 1 already being played, so the start counter stands at one before
// the test does anything.
class ResultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        play.Open();
        play.StartLevel(1);
    }
    // Finding the spots of one picture is enough to win. The time run afterwards lets the results
    // panel come up.
    void Win() {
        for (VTLDifferentSpot* spot : play.Spots(false)) play.TapSpot(*spot);
        play.bed.RunFor(1.6f);
    }
    // Makes the given number of finds, then loses with three wrong taps. Found spots stay in the
    // list, so index i reaches a new spot each time; findsFirst must stay below the level's number
    // of differences, or the level is won instead.
    void Lose(int findsFirst = 0) {
        for (int i = 0; i < findsFirst; ++i) play.TapSpot(*play.Spots(false)[static_cast<size_t>(i)]);
        const engine::Vector2 corner = play.WorldCentre(*play.bed.Find("Canvas/PanelGamePlay/ViewBottom")) +
                                       engine::Vector2{2.4f, -1.6f};
        // The taps land 2.4, 2.1 and 1.8 units right of the lower picture's centre, three separate
        // misses for the three lives.
        for (int i = 0; i < 3; ++i) play.TapWorld({corner.x - 0.3f * static_cast<float>(i), corner.y});
        play.bed.RunFor(1.6f);
    }
    // A path that finds nothing counts as not shown, and so does an object that is itself active
    // under an inactive parent.
    bool Shown(const std::string& path) {
        engine::GameObject* object = play.bed.Find(path);
        return object && object->activeInHierarchy();
    }

    GamePlayTestBed play;
};

// No wrong tap was made, so the lives taken read 00. The counter goes from 1, the start in SetUp,
// to 2 for the start made by the button.
TEST_F(ResultsTest, AfterAWinNextStartsTheNextLevelAndCountsItsStart) {
    Win();
    ASSERT_TRUE(Shown("Canvas/PanelGameOver/Window/WinGroup/ButtonNextLevel"));
    EXPECT_FALSE(Shown("Canvas/PanelGameOver/Window/LoseGroup"));
    EXPECT_EQ(play.bed.Find("Canvas/PanelGameOver/Window/WinGroup/TextLifeTaken")
                  ->GetComponent<engine::Text>()
                  ->text(),
              "00");
    play.bed.Tap("Canvas/PanelGameOver/Window/WinGroup/ButtonNextLevel");
    play.bed.RunFor(kBounce);
    EXPECT_FALSE(Shown("Canvas/PanelGameOver"));
    EXPECT_EQ(play.data().selectedModel->level, 2);
    ASSERT_TRUE(play.StepUntilPlaying());
    EXPECT_EQ(play.data().GamePlayCounter(), 2);
    EXPECT_EQ(play.Spots(false).size(), 5u);
}

TEST_F(ResultsTest, AfterAWinTheLevelsButtonReturnsToTheGrid) {
    Win();
    play.bed.Tap("Canvas/PanelGameOver/Window/WinGroup/ButtonHome");
    play.bed.RunFor(kBounce);
    EXPECT_TRUE(Shown("Canvas/PanelLevelSelect"));
    EXPECT_FALSE(Shown("Canvas/PanelGameOver"));
    // An empty scene is enough here: the test needs a "Home" to load, not its contents.
    play.engine.scenes().Register("Home", [](engine::Engine&) {});
    play.bed.PressBack();
    EXPECT_EQ(play.engine.scenes().activeSceneName(), "Home") << "the grid's back key opens Home";
}

// Two of five differences are found before the loss, so three remain after the restart. The lives
// go back to three, while the model still records the three lives lost in the first try.
TEST_F(ResultsTest, ARestartAfterALossKeepsTheFindsAndGivesThreeLives) {
    Lose(2);
    ASSERT_TRUE(Shown("Canvas/PanelGameOver/Window/LoseGroup"));
    play.bed.Tap("Canvas/PanelGameOver/Window/LoseGroup/ButtonRestart");
    play.bed.RunFor(kBounce);
    ASSERT_TRUE(play.StepUntilPlaying());
    EXPECT_EQ(play.data().wrongClickRemaining, 3);
    EXPECT_EQ(play.data().differenceRemaining, 3);
    EXPECT_EQ(play.data().selectedModel->lifeTaken, 3);
}

// The back key comes straight after the tap, before the button's action is due. Running the full
// bounce then shows that the pending restart, next level or home action no longer takes effect:
// the counter and the selected level stay as they were. Level 2 is unlocked first so that the next
// button is offered.
TEST_F(ResultsTest, TheBackKeyDuringAButtonsBounceLeavesForTheGridAndNothingElse) {
    (*play.data().levelModels)[1]->unlocked = 1;
    for (const char* button : {"ButtonRestart", "ButtonNextLevel", "ButtonHome"}) {
        SCOPED_TRACE(button);
        // The first pass uses the level started in SetUp; later passes begin on the grid, where
        // the previous one ended, and must start level 1 again.
        if (!Shown("Canvas/PanelGamePlay")) play.StartLevel(1);
        Lose();
        ASSERT_TRUE(Shown(std::string("Canvas/PanelGameOver/Window/LoseGroup/") + button));
        // Read after the loss, so that a start made by the tapped button would show as a
        // difference.
        const int starts = play.data().GamePlayCounter();
        play.bed.Tap(std::string("Canvas/PanelGameOver/Window/LoseGroup/") + button);
        play.bed.PressBack();
        play.bed.RunFor(kBounce);
        EXPECT_TRUE(Shown("Canvas/PanelLevelSelect"));
        EXPECT_FALSE(Shown("Canvas/PanelGamePlay"));
        EXPECT_EQ(play.data().GamePlayCounter(), starts);
        EXPECT_EQ(play.data().selectedModel->level, 1);
        // The grid's place on the navigation stack is still there: the level started next leaves by
        // the back key for the grid.
        play.StartLevel(1);
        play.bed.PressBack();
        EXPECT_TRUE(Shown("Canvas/PanelLevelSelect"));
    }
}

TEST_F(ResultsTest, ALossWithTheNextLevelOpenOffersItAndNoVideo) {
    (*play.data().levelModels)[1]->unlocked = 1;
    Lose();
    EXPECT_TRUE(Shown("Canvas/PanelGameOver/Window/LoseGroup/ButtonNextLevel"));
    EXPECT_FALSE(Shown("Canvas/PanelGameOver/Window/LoseGroup/ButtonWatchVideo"));
    play.bed.PressBack();
    EXPECT_TRUE(Shown("Canvas/PanelLevelSelect")) << "the back key returns to the grid";
}

// Raising the listener's event directly takes the place of watching an advert. Level 2 is still
// locked here, so the handler has to unlock it as well as select and start it.
TEST_F(ResultsTest, AVideoCompletedOnTheResultsPanelOpensAndStartsTheLockedNextLevel) {
    Lose();
    ASSERT_TRUE(Shown("Canvas/PanelGameOver/Window/LoseGroup"));
    VTLTapdaqListener::OnVideoComplete.Raise();
    play.bed.Step();
    EXPECT_FALSE(Shown("Canvas/PanelGameOver"));
    EXPECT_EQ(play.data().selectedModel->level, 2);
    EXPECT_EQ(play.data().selectedModel->unlocked, 1);
    EXPECT_TRUE(play.StepUntilPlaying());
}

// The editor scene has to be registered before the click asks for it, and the scene has changed by
// the end of the following step.
TEST_F(ResultsTest, TheResultsDeveloperButtonOpensTheEditor) {
    Win();
    RegisterEditorScene(play.engine);
    play.engine.FindObjectOfType<VTLGameOverController>()->OnClicked_Editor();
    play.bed.Step();
    EXPECT_EQ(play.engine.scenes().activeSceneName(), "Editor");
}

}  // namespace
