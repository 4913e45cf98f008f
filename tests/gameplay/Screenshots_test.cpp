// Pictures of the "GamePlay" scene for the README and for looking at: a level being played, zoomed
// with a found mark, a hint, the pause panel, the results panel and the level grid's two tabs. Set
// SPOTWELL_SCREENSHOT_DIR to keep them.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "gameplay/Scale.h"
#include "tests/gameplay/GamePlayTestBed.h"

namespace {

using gameplaytest::GamePlayTestBed;

constexpr float kBounce = 0.75f;

class ScreenshotTest : public ::testing::Test {
  protected:
    // Without the variable the picture goes to the test bed's own folder. A failed save ends only
    // this helper, so the test goes on to its next picture. The size check catches a file with
    // next to nothing in it.
    void Screenshot(const std::string& name) {
        const char* keep = std::getenv("SPOTWELL_SCREENSHOT_DIR");
        const std::filesystem::path folder = keep ? std::filesystem::path(keep) : play.bed.folder.Path();
        const std::filesystem::path file = folder / (name + ".png");
        ASSERT_TRUE(play.bed.app.SaveScreenshot(file.string()));
        EXPECT_GT(std::filesystem::file_size(file), 1000u);
    }
    GamePlayTestBed play;
};

// One long walk through the game: each picture depends on the state the steps before it left, so
// moving a step changes the pictures that follow.
TEST_F(ScreenshotTest, APlayedLevelItsPanelsAndTheGrid) {
    play.Open();
    play.StartLevel(1);
    play.TapSpot(*play.Spots(false)[0]);
    play.TapSpot(*play.Spots(true)[3]);
    play.TapWorld(play.WorldCentre(*play.bed.Find("Canvas/PanelGamePlay/ViewTop")) +
                  engine::Vector2{2.2f, 1.2f});
    play.bed.Step(10);
    Screenshot("level-play");
    play.bed.Tap("Canvas/PanelActions/ButtonHint");
    play.bed.RunFor(kBounce + 0.2f);
    Screenshot("level-hint");
    play.bed.RunFor(3);
    play.bed.Tap("Canvas/PanelActions/ButtonZoom");
    play.bed.RunFor(1.5f);
    Screenshot("level-zoomed");
    play.bed.Tap("Canvas/PanelActions/ButtonPause");
    play.bed.RunFor(1);
    Screenshot("level-pause");
    play.bed.PressBack();
    // Zooming moves the spots away from their usual places, so the picture is brought back to its
    // plain size before the rest are tapped.
    play.controller().scale->ForceZoomOut(false);
    play.bed.Step(30);
    for (VTLDifferentSpot* spot : play.Spots(false)) {
        // Two differences were found earlier, one of them in the other picture; tapping those
        // again would add nothing.
        if (!spot->previouslyFound) play.TapSpot(*spot);
    }
    play.bed.RunFor(2);
    Screenshot("results-win");

    play.bed.Tap("Canvas/PanelGameOver/Window/WinGroup/ButtonNextLevel");
    play.bed.RunFor(kBounce);
    // Two finds before leaving give the grid a level that is begun but not finished, beside level
    // 1, which has been won.
    play.TapSpot(*play.Spots(false)[1]);
    play.TapSpot(*play.Spots(false)[2]);
    play.bed.PressBack();
    play.bed.Step(5);
    Screenshot("level-grid");
    play.bed.Tap("Canvas/PanelLevelSelect/TabFinished");
    play.bed.Step(5);
    Screenshot("level-grid-finished");
    play.bed.Tap("Canvas/PanelLevelSelect/TopBar/ButtonTutorial");
    play.bed.RunFor(kBounce + 0.2f);
    Screenshot("tutorial");
}

}  // namespace
