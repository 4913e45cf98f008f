// Pictures of level play for the README and for looking at: a level being played, a zoomed level
// with a found mark, the results panel and the pause panel. Set SPOTWELL_SCREENSHOT_DIR to keep them.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/gameplay/GamePlayTestBed.h"

namespace {

using gameplaytest::GamePlayTestBed;

class ScreenshotTest : public ::testing::Test {
  protected:
    void Screenshot(const std::string& name) {
        const char* keep = std::getenv("SPOTWELL_SCREENSHOT_DIR");
        const std::filesystem::path folder = keep ? std::filesystem::path(keep) : play.bed.folder.Path();
        const std::filesystem::path file = folder / (name + ".png");
        ASSERT_TRUE(play.bed.app.SaveScreenshot(file.string()));
        EXPECT_GT(std::filesystem::file_size(file), 1000u);
    }
    GamePlayTestBed play;
};

TEST_F(ScreenshotTest, LevelPlayZoomResultsAndPause) {
    play.Open();
    Screenshot("level-grid");
    play.StartLevel(1);
    play.TapSpot(*play.Spots(false)[0]);
    play.TapWorld(play.WorldCentre(*play.bed.Find("Canvas/PanelGamePlay/ViewTop")) +
                  engine::Vector2{2.2f, 1.2f});
    play.bed.Step(10);
    Screenshot("level-play");
    play.bed.Tap("Canvas/PanelActions/ButtonHint");
    play.bed.RunFor(0.8f);
    Screenshot("level-hint");
    play.bed.RunFor(3);
    play.bed.Tap("Canvas/PanelActions/ButtonZoom");
    play.bed.RunFor(1.5f);
    Screenshot("level-zoomed");
    play.bed.Tap("Canvas/PanelActions/ButtonPause");
    play.bed.RunFor(1);
    Screenshot("level-pause");
    play.bed.PressBack();
    for (VTLDifferentSpot* spot : play.Spots(false)) spot->partner->FoundTheSpot();
    play.bed.RunFor(0.5f);
    play.data().differenceRemaining = 1;
    VTLDifferentSpot* last = play.Spots(false)[4];
    last->previouslyFound = false;
    play.rayCast().CheckFoundSpot(*last);
    play.bed.RunFor(2);
    Screenshot("results-win");
}

}  // namespace
