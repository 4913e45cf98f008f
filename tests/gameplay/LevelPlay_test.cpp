// A level played through the scene as a player plays it: cells, taps on the drawn differences,
// wrong taps, the end of the level and what is saved.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/EditorScene.h"
#include "core/VTLNavigationStack.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "gameplay/GameplayActions.h"
#include "gameplay/Scale.h"
#include "gameplay/VTLGameOverController.h"
#include "online/VTLTapdaqAdapter.h"
#include "tests/gameplay/GamePlayTestBed.h"

namespace {

using gameplaytest::GamePlayTestBed;

// Reads the whole file into one string. A file that cannot be opened gives an empty string and no
// error, so a missing save shows up as a failed search in the test.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every test starts with level 1 in play, five differences to find and three wrong taps allowed.
// Tests about the grid or a fresh start press back first.
class LevelPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        play.Open();
        play.StartLevel(1);
    }
    bool ResultsShown() { return play.bed.Find("Canvas/PanelGameOver")->activeSelf(); }
    // Reads the file from disk at each call, so it shows what has really been saved at that moment
    // and not what the records in memory hold.
    std::string SaveFile() { return ReadText(CoreServices::DataFolder(play.engine).PathOf("data.json")); }
    // Finds all five on the bottom copy. It returns while the 1.5 s wait for the results is still
    // running, so callers choose whether to sit it out or leave.
    void WinLevel() {
        for (VTLDifferentSpot* spot : play.Spots(false)) play.TapSpot(*spot);
    }

    GamePlayTestBed play;
};

// A click can go down and up within one frame (a fast mouse): the click that starts or resumes play
// belongs to its button, not to the picture under it.
TEST_F(LevelPlayTest, AOneFrameClickThatStartsOrResumesPlayIsNoTapOnThePicture) {
    // Press and release are queued with no frame between them, so both arrive in the same frame.
    // The two frames after that let the click do its work and give the picture a chance to react
    // wrongly.
    auto quickClick = [&](engine::Vector2 screen) {
        play.bed.app.injector().Press(screen);
        play.bed.app.injector().Release(screen);
        play.bed.Step(2);
    };
    // SetUp has already started the level, so go back to the grid to start it again by a quick
    // click.
    play.bed.PressBack();
    // Only the part of the cell's path before '#' names the object to look up; the button to click
    // is then found beneath it.
    quickClick(
        play.ScreenOf(play.WorldCentre(*play.bed.Find(play.CellPath(1).substr(0, play.CellPath(1).find('#')))
                                            ->FindChild("ItemImageGroup/Button"))));
    ASSERT_TRUE(play.StepUntilPlaying());
    // A click that also reached the picture would count as a wrong tap and leave 2.
    EXPECT_EQ(play.data().wrongClickRemaining, 3);
    play.bed.Tap("Canvas/PanelActions/ButtonPause");
    play.bed.RunFor(0.75f);
    quickClick(play.ScreenOf(play.WorldCentre(*play.bed.Find("Canvas/PanelPause/Window/ButtonResume"))));
    ASSERT_EQ(play.data().gameStat, GAME_STAT::PLAYING);
    EXPECT_EQ(play.data().wrongClickRemaining, 3);
}

TEST_F(LevelPlayTest, ACellStartsItsLevelWithFreshSpotsPicturesAndOneCount) {
    VTLGameData& data = play.data();
    EXPECT_EQ(data.selectedModel->level, 1);
    EXPECT_EQ(data.gameStat, GAME_STAT::PLAYING);
    EXPECT_EQ(data.selectedModel->progressStatus, 1);
    EXPECT_EQ(play.Spots(true).size(), 5u);
    EXPECT_EQ(play.Spots(false).size(), 5u);
    EXPECT_TRUE(play.controller().topImage->sprite());
    EXPECT_TRUE(play.controller().bottomImage->sprite());
    EXPECT_EQ(data.GamePlayCounter(), 1);
    // Starting a level already saves it as begun; the file does not wait for the end of the
    // session.
    EXPECT_NE(SaveFile().find("\"progressStatus\":1"), std::string::npos);
    EXPECT_EQ(play.bed.Find("Canvas/PanelLevelSelect")->activeSelf(), false);
}

TEST_F(LevelPlayTest, FiveFindsOnEitherCopyWinAndTheResultsSaveTheWinAndUnlockTheNext) {
    const auto top = play.Spots(true);
    const auto bottom = play.Spots(false);
    // Odd spots are tapped on the top copy and even ones on the bottom. The check below then
    // proves that a find on either copy flags both partners.
    for (size_t i = 0; i < 5; ++i) play.TapSpot(i % 2 ? *top[i] : *bottom[i]);
    VTLGameData& data = play.data();
    EXPECT_EQ(data.gameStat, GAME_STAT::GAME_OVER);
    EXPECT_EQ(data.selectedModel->differencesFound, 5);
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(top[i]->previouslyFound && bottom[i]->previouslyFound);
    EXPECT_FALSE(ResultsShown()) << "the results wait 1.5 s";
    // Just past the 1.5 s wait.
    play.bed.RunFor(1.6f);
    ASSERT_TRUE(ResultsShown());
    EXPECT_TRUE(play.bed.Find("Canvas/PanelGameOver/Window/WinGroup")->activeSelf());
    EXPECT_EQ(data.selectedModel->progressStatus, 2);
    // After the win the list has level 2 at its front, so its order is not that of the level
    // numbers. Code that wants a certain level has to search for it.
    EXPECT_EQ(data.levelModels->front()->level, 2);
    EXPECT_EQ(data.levelModels->front()->unlocked, 1);
    // The counters are back at their starting values once the results show, so the finished
    // attempt has to be read from the record instead.
    EXPECT_EQ(data.differenceRemaining, 5);
    EXPECT_EQ(data.wrongClickRemaining, 3);
    const std::string saved = SaveFile();
    // The searched text runs from the level number to the status, so it matches only if level 1
    // itself was saved as won. A status of 2 elsewhere in the file would not do.
    EXPECT_NE(
        saved.find(
            "\"level\":1,\"imgName\":\"spot001\",\"imgSource\":\"quillfern-studio\",\"progressStatus\":2"),
        std::string::npos)
        << saved.substr(0, 400);
}

TEST_F(LevelPlayTest, ThreeWrongTapsLoseAndTheThirdStillVibratesAndCountsItsLife) {
    const engine::Vector2 corner =
        play.WorldCentre(*play.bed.Find("Canvas/PanelGamePlay/ViewBottom")) + engine::Vector2{-2.4f, -1.4f};
    // The test compares with this starting count, so vibrations from before the three taps do not
    // matter.
    const int before = play.platform().vibrationCount();
    // The taps are 0.3 apart along the corner. The third one ends the game, yet it must still
    // vibrate and be counted, which gives 3 more vibrations and 3 lives taken.
    for (int i = 0; i < 3; ++i) play.TapWorld({corner.x + 0.3f * static_cast<float>(i), corner.y});
    VTLGameData& data = play.data();
    EXPECT_EQ(data.gameStat, GAME_STAT::GAME_OVER);
    EXPECT_EQ(play.platform().vibrationCount(), before + 3);
    play.bed.RunFor(1.6f);
    ASSERT_TRUE(ResultsShown());
    EXPECT_TRUE(play.bed.Find("Canvas/PanelGameOver/Window/LoseGroup")->activeSelf());
    EXPECT_EQ(data.selectedModel->lifeTaken, 3);
    // A lost level stays at 1, begun but not won.
    EXPECT_EQ(data.selectedModel->progressStatus, 1);
    // Level 2 is still locked: no next button, and no video is ready on this machine.
    EXPECT_FALSE(play.bed.Find("Canvas/PanelGameOver/Window/LoseGroup/ButtonNextLevel")->activeSelf());
    EXPECT_FALSE(play.bed.Find("Canvas/PanelGameOver/Window/LoseGroup/ButtonWatchVideo")->activeSelf());
}

TEST_F(LevelPlayTest, TheTapToleranceTellsATapFromAPan) {
    const engine::Vector2 at = play.Spots(false)[0]->transform().position().XY();
    // The pan comes first because it must leave the spot unfound. The same spot is then found with
    // a movement just under the limit, so distance is the only difference between the two.
    play.PressAndRelease(at, 0.05f);
    EXPECT_EQ(play.data().differenceRemaining, 5) << "0.05 or more is a pan";
    play.PressAndRelease(at, 0.049f);
    EXPECT_EQ(play.data().differenceRemaining, 4);
}

TEST_F(LevelPlayTest, ATapOnTheMiddleLineOrOutsideThePanelDoesNothing) {
    const engine::Vector2 middle = play.WorldCentre(*play.bed.Find("Canvas/PanelGamePlay"));
    play.TapWorld(middle);
    // The first tap falls on the line between the copies and this one beyond the panel's edge.
    // Neither may count as a find or cost a life.
    play.TapWorld({middle.x, middle.y + 4.8f});
    EXPECT_EQ(play.data().wrongClickRemaining, 3);
    EXPECT_EQ(play.data().differenceRemaining, 5);
}

TEST_F(LevelPlayTest, AFoundDifferenceTappedAgainOnlyShowsTheAlreadyFoundMark) {
    VTLDifferentSpot& spot = *play.Spots(false)[2];
    play.TapSpot(spot);
    // The spot was found on the bottom copy and its partner is tapped on the top one. The find is
    // shared, so this is neither a second find nor a wrong tap.
    play.TapSpot(*spot.partner);
    VTLGameData& data = play.data();
    EXPECT_EQ(data.differenceRemaining, 4);
    EXPECT_EQ(data.wrongClickRemaining, 3);
    EXPECT_EQ(data.selectedModel->differencesFound, 1);
    EXPECT_EQ(data.selectedModel->posFound->size(), 1u);
    // The mark is made beside the tapped spot, under the same parent, so it is looked for on the
    // copy that was tapped last.
    EXPECT_NE(spot.partner->gameObject().parent()->FindChild("AlreadyFound"), nullptr);
}

TEST_F(LevelPlayTest, AWrongTapMarkIsRemovedAfterOneSecond) {
    const engine::Vector2 corner =
        play.WorldCentre(*play.bed.Find("Canvas/PanelGamePlay/ViewTop")) + engine::Vector2{-2.4f, 1.4f};
    play.TapWorld(corner);
    engine::GameObject* picture = play.bed.Find("Canvas/PanelGamePlay/ViewTop/Content/Picture");
    // Checked before any time is run, since a missing mark after 1.1 s would prove nothing if it
    // had never been made.
    EXPECT_NE(picture->FindChild("MissClick"), nullptr);
    play.bed.RunFor(1.1f);
    EXPECT_EQ(picture->FindChild("MissClick"), nullptr);
}

TEST_F(LevelPlayTest, ADifferenceIsFoundWhileZoomedIn) {
    play.bed.Tap("Canvas/PanelActions/ButtonZoom");
    play.bed.RunFor(1.5f);
    // The scale has to report that it is zoomed in, or the rest would only repeat an ordinary tap.
    ASSERT_GT(play.manager().gamePlayController->scale->ShouldZoomOut(), false);
    for (VTLDifferentSpot* spot : play.Spots(false)) {
        const engine::Vector2 screen = play.ScreenOf(spot->transform().position().XY());
        const engine::RectTransform& view =
            *play.bed.Find("Canvas/PanelGamePlay/ViewBottom")->GetComponent<engine::RectTransform>();
        // At a zoom of 3 a view shows about a ninth of its picture, so many spots lie outside it.
        // The first one inside is tapped and ends the test.
        if (!play.bed.app.camera().RectangleContainsScreenPoint(view, screen)) continue;
        play.TapScreen(screen);
        EXPECT_TRUE(spot->previouslyFound);
        return;
    }
    // Reached only if every spot was out of view; without it the test would pass without having
    // tapped anything.
    FAIL() << "no spot in view after zooming";
}

TEST_F(LevelPlayTest, RestoredFindsAreMarkedAndCountedDownButNotStoredAgain) {
    VTLGameData& data = play.data();
    // Back to the grid, then a found position with x = 0 and one on a real marker.
    play.bed.PressBack();
    const MarkerInfo& first = (*data.markers.front()->markerInfos)[0];
    // Only the second entry is a true find. The one with x = 0 shares the first marker's height
    // but must not count, so 5 - 1 = 4 remain and not 3.
    data.selectedModel->posFound = std::vector<engine::Vector3>{{0, first.anchorPos.y, 7}, first.anchorPos};
    data.selectedModel->differencesFound = 1;
    play.StartLevel(1);
    EXPECT_EQ(data.differenceRemaining, 4);
    play.bed.Step();
    // The spots follow the order of the markers, so index 0 is the restored one. Its mark shows on
    // the top copy, while its neighbour's stays hidden.
    EXPECT_TRUE(play.Spots(true)[0]->previouslyFound);
    EXPECT_TRUE(play.Spots(true)[0]->spotImage->gameObject().activeSelf());
    EXPECT_FALSE(play.Spots(true)[1]->spotImage->gameObject().activeSelf());
    // Restoring must not run the normal path of a find, which would raise this to 2 and add a
    // third position.
    EXPECT_EQ(data.selectedModel->differencesFound, 1);
    EXPECT_EQ(data.selectedModel->posFound->size(), 2u);
}

TEST_F(LevelPlayTest, EveryLevelStartCountsOnceAndLeavesNoOldSpots) {
    play.bed.PressBack();
    play.StartLevel(1);
    // Runs a frame so that the removal of the first start's spots is done before they are counted.
    // Five on each copy make 10; leftovers would make it 20.
    play.bed.Step();
    EXPECT_EQ(play.data().GamePlayCounter(), 2);
    const auto spots = play.engine.FindObjectsOfType<VTLDifferentSpot>(true);
    EXPECT_EQ(spots.size(), 10u);
}

TEST_F(LevelPlayTest, LeavingDuringTheWaitCancelsItCountsTheAttemptOnceAndKeepsTheWin) {
    WinLevel();
    play.bed.RunFor(0.5f);
    play.bed.PressBack();
    // Leaving ends the session and adds its time. The value is kept because the cancelled results
    // would add it again if they still ran.
    const float timeAfterLeaving = play.data().selectedModel->timeSpent;
    // Together with the earlier 0.5 s this passes the 1.5 s at which the results would have
    // opened.
    play.bed.RunFor(2);
    EXPECT_FALSE(ResultsShown());
    EXPECT_TRUE(play.bed.Find("Canvas/PanelLevelSelect")->activeSelf());
    EXPECT_FLOAT_EQ(play.data().selectedModel->timeSpent, timeAfterLeaving);
    // The win and the unlocking of level 2 are recorded even though the results panel never
    // appeared.
    EXPECT_EQ(play.data().selectedModel->progressStatus, 2);
    EXPECT_EQ(play.data().levelModels->front()->unlocked, 1);
    ASSERT_NE(VTLNavigationStack::instance->Top(), nullptr);
    EXPECT_EQ(VTLNavigationStack::instance->Top()->GetName(), "Level select controller");
}

TEST_F(LevelPlayTest, TheBannerComingAndGoingReLaysThePicturesAboveIt) {
    auto* bar = play.bed.Find("Canvas/PanelActions")->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, 30);
    // The event is handled at once, so no frame has to run. The bar rises by 225, from 30 to 255,
    // and the panel must shrink to stay above it.
    VTLTapdaqAdapter::onBannerOpened.Raise(true);
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, 255);
    EXPECT_LT(play.bed.Find("Canvas/PanelGamePlay")->transform().localScale.x, 1)
        << "the panel shrinks to fit";
    VTLTapdaqAdapter::onBannerOpened.Raise(false);
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, 30);
}

TEST_F(LevelPlayTest, TheHiddenDeveloperButtonOpensTheEditor) {
    EXPECT_FALSE(play.controller().buttonGotoEditor->activeSelf()) << "hidden at every level start";
    // The scene has to be registered before the button asks for it. The switch is visible only
    // after a frame has run.
    RegisterEditorScene(play.engine);
    play.controller().OnClicked_Editor();
    play.bed.Step();
    EXPECT_EQ(play.engine.scenes().activeSceneName(), "Editor");
}

TEST_F(LevelPlayTest, TheScenesBackButtonLeavesForTheGrid) {
    play.controller().Clicked_Back();
    play.bed.Step();
    EXPECT_TRUE(play.bed.Find("Canvas/PanelLevelSelect")->activeSelf());
    ASSERT_NE(VTLNavigationStack::instance->Top(), nullptr);
    EXPECT_EQ(VTLNavigationStack::instance->Top()->GetName(), "Level select controller");
}

// The offsets move into the anchors, so that the rectangle keeps its place and size as a share of
// its parent's.
TEST_F(LevelPlayTest, AnchorsToCornersTurnsTheOffsetsIntoAnchors) {
    engine::RectTransform& parent = engine::CreateUiObject(*play.bed.Find("Canvas"), "Parent", {200, 100});
    engine::RectTransform& child = engine::CreateUiObject(parent.gameObject(), "Child", {40, 20});
    // The child reaches from -10 to 30 across a parent 200 wide, which is -0.05 and 0.15 of it.
    // Added to the centre anchor at 0.5 that gives 0.45 and 0.65. Vertically, -5 and 15 of 100
    // give the same shares.
    child.SetAnchoredPosition({10, 5});
    const engine::Rect before = child.rect();
    const engine::Vector3 where = child.transform().position();
    play.controller().AnchorsToCorners(&child);
    EXPECT_NEAR(child.anchorMin().x, 0.45f, 1e-5f);
    EXPECT_NEAR(child.anchorMin().y, 0.45f, 1e-5f);
    EXPECT_NEAR(child.anchorMax().x, 0.65f, 1e-5f);
    EXPECT_NEAR(child.anchorMax().y, 0.65f, 1e-5f);
    EXPECT_EQ(child.offsetMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(child.offsetMax(), (engine::Vector2{0, 0}));
    EXPECT_NEAR(child.rect().width, before.width, 1e-3f);
    EXPECT_NEAR(child.rect().height, before.height, 1e-3f);
    EXPECT_NEAR(child.transform().position().x, where.x, 1e-4f);
    // Null is accepted and does nothing; the test passes by getting past this call.
    play.controller().AnchorsToCorners(nullptr);
}

// The circle scales with the picture area against the 1920 x 2880 area the radii were set for.
TEST_F(LevelPlayTest, UpdateColliderRadiusScalesTheCircleWithThePictureArea) {
    VTLDifferentSpot& spot = *play.Spots(false).front();
    const Scale* scale = play.engine.FindObjectOfType<Scale>();
    ASSERT_NE(scale, nullptr);
    const engine::Vector2 size = scale->gameObject().GetComponent<engine::RectTransform>()->size();
    const auto* layout = scale->gameObject().GetComponent<engine::VerticalLayoutGroup>();
    // The gap between the two copies is no picture area, so it is taken off the height before
    // halving. Without a layout group there is no gap.
    const float spacing = layout ? layout->spacing : 0;
    // Read before the call, which replaces it: the new radius is worked out from the current one.
    const float radius = spot.spotCollider->radius;
    spot.UpdateColliderRadius();
    // The divisor is one copy's share of the reference area, 1920 x 2880 / 2 = 2764800. At that
    // size and with no spacing the factor is 1 and the radius stays as it is.
    const float expected = size.x * (size.y - spacing) / 2 * radius / 2764800.0f;
    EXPECT_FLOAT_EQ(spot.spotCollider->radius, expected);
    // The object's rectangle follows the circle, with the diameter as its width.
    EXPECT_FLOAT_EQ(spot.gameObject().GetComponent<engine::RectTransform>()->size().x, 2 * expected);
}

// Marking a spot as found earlier only sets its flag: its mark stays hidden and nothing is counted.
TEST_F(LevelPlayTest, PreviouslyFoundOnlyFlagsTheSpotThatAlreadyFoundReports) {
    VTLDifferentSpot& spot = *play.Spots(false).front();
    EXPECT_FALSE(spot.AlreadyFound());
    // Unlike a tap, this leaves the remaining count at 5, so whoever restores finds has to show
    // the mark and count it down separately.
    spot.PreviouslyFound();
    EXPECT_TRUE(spot.AlreadyFound());
    EXPECT_FALSE(spot.spotImage->gameObject().activeSelf());
    EXPECT_EQ(play.data().differenceRemaining, 5);
}

}  // namespace
