// The level grid and the tutorial in the "GamePlay" scene: tabs and their status texts, cells,
// the won-level reset question, the level whose pictures have not arrived, the banner's edge, and
// the tutorial's pages and dots.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/VTLAlert.h"
#include "core/VTLAlertManager.h"
#include "core/VTLNavigationStack.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalPager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "online/VTLTapdaqAdapter.h"
#include "screens/VTLBasicGridAdapter.h"
#include "screens/VTLLevel.h"
#include "screens/VTLLevelSelectController.h"
#include "screens/VTLPagingBullet.h"
#include "screens/VTLTutorialController.h"
#include "tests/gameplay/GamePlayTestBed.h"

namespace {

using gameplaytest::GamePlayTestBed;

// Time to wait after tapping an animated button. The button kit's bounce runs the button's work
// about 0.7 s after the tap, so a check made sooner would still see the old screen.
constexpr float kBounce = 0.75f;

// Opens the scene anew for each test, so no record, tab or alert carries over. The helpers look
// objects up by path at each call instead of keeping pointers between steps.
class LevelSelectTest : public ::testing::Test {
  protected:
    void SetUp() override { play.Open(); }
    VTLLevelSelectController& Selection() {
        return *play.bed.Find("Canvas/PanelLevelSelect")->GetComponent<VTLLevelSelectController>();
    }
    // False both for an object that is hidden, by itself or by a parent, and for a path that finds
    // nothing. A negative check therefore passes on a mistyped path too, so each path is best also
    // checked as shown somewhere.
    bool Shown(const std::string& path) {
        engine::GameObject* object = play.bed.Find(path);
        return object && object->activeInHierarchy();
    }
    // Turns the path from CellPath into the object itself: the part before the last slash names
    // the grid's content, and the number after '#' is the child's index, so a path ending in "#4"
    // gives child 4. The level must have a cell in view. For a level scrolled out of sight
    // CellPath is empty and there is no index to read.
    engine::GameObject& Cell(int level) {
        const std::string path = play.CellPath(level);
        engine::GameObject* content = play.bed.Find(path.substr(0, path.rfind('/')));
        return *content->GetChild(std::stoul(path.substr(path.find('#') + 1)));
    }
    // Alerts are pooled, so an open one is the first pool entry that is active. Empty entries are
    // skipped, and null means that no alert is open.
    VTLAlert* OpenAlert() {
        for (const auto& object : VTLAlertManager::instance->pool()) {
            if (object && object->activeSelf()) return object->GetComponent<VTLAlert>();
        }
        return nullptr;
    }
    // Level 1 won, through play.
    void WinLevelOne() {
        // Leaves the player back on the level select screen, with the level's record in the
        // finished list, which is where the caller goes on.
        play.StartLevel(1);
        for (VTLDifferentSpot* spot : play.Spots(false)) play.TapSpot(*spot);
        // The game over panel needs time to come up after the last spot. Its home button can't be
        // tapped before that.
        play.bed.RunFor(1.6f);
        play.bed.Tap("Canvas/PanelGameOver/Window/WinGroup/ButtonHome");
        play.bed.RunFor(kBounce);
    }

    GamePlayTestBed play;
};

TEST_F(LevelSelectTest, TheFirstCellOpensLevelOneWhateverItsRecordSaysAndLockedCellsIgnoreTaps) {
    EXPECT_FALSE(Cell(1).FindChild("ImageLocked")->activeSelf());
    EXPECT_TRUE(Cell(2).FindChild("ImageLocked")->activeSelf());
    EXPECT_TRUE(
        Cell(1).FindChild("ItemImageGroup/ItemMask/ItemImage")->GetComponent<engine::Image>()->sprite())
        << "the packaged thumbnail";
    // A tap on a locked cell must leave the selection panel in front. This comes before level 1 is
    // started, because afterwards the panel would be gone for another reason.
    play.TapCell(2);
    EXPECT_TRUE(Shown("Canvas/PanelLevelSelect"));
    play.StartLevel(1);
    EXPECT_TRUE(Shown("Canvas/PanelGamePlay"));
    EXPECT_EQ(VTLNavigationStack::instance->Top()->GetName(), "Gameplay Controller");
}

TEST_F(LevelSelectTest, TabsShowTheirGridOrTheirStatusTextAndTheCurrentTabChangesNothing) {
    // Nothing has been won yet, so this tab has an empty list. Its grid is still the active one,
    // and the status text is shown with it.
    play.bed.Tap("Canvas/PanelLevelSelect/TabFinished");
    EXPECT_EQ(Selection().gridType, GridType::FINISHED);
    EXPECT_TRUE(Shown("Canvas/PanelLevelSelect/GridFinished"));
    EXPECT_FALSE(Shown("Canvas/PanelLevelSelect/GridPlay"));
    EXPECT_TRUE(Selection().textStatusForLevelsFinished->gameObject().activeInHierarchy())
        << "no level won yet";
    // A second tap on the open tab must not work as a toggle, which would hide the grid again.
    play.bed.Tap("Canvas/PanelLevelSelect/TabFinished");
    EXPECT_TRUE(Shown("Canvas/PanelLevelSelect/GridFinished"));
    // This grid type is passed straight to the handler as the integer it takes. It has neither of
    // the two grids to show, so both must end up hidden.
    Selection().OnClicked_ChangeTab(static_cast<int>(GridType::CONTINUE));
    EXPECT_FALSE(Shown("Canvas/PanelLevelSelect/GridFinished"));
    EXPECT_FALSE(Shown("Canvas/PanelLevelSelect/GridPlay"));
    play.bed.Tap("Canvas/PanelLevelSelect/TabPlay");
    EXPECT_TRUE(Shown("Canvas/PanelLevelSelect/GridPlay"));
    EXPECT_FALSE(Selection().textStatusForLevelsPlaying->gameObject().activeInHierarchy());
    EXPECT_FALSE(Selection().textStatusForLevelsFinished->gameObject().activeInHierarchy())
        << "the empty won tab's text must not stay over the other grid";
}

TEST_F(LevelSelectTest, TheProgressStarsFollowTheDifferencesFound) {
    // The list counts from zero while levels count from one, so index 1 is the record of level 2.
    auto& grid = *Selection().gridAdapter;
    (*play.data().levelModels)[1]->differencesFound = 3;
    // The record is changed behind the grid's back, so the grid is told to bind again and given
    // one frame to do so before the cell is read.
    grid.NotifyListChanged();
    play.bed.Step();
    engine::GameObject* stars = Cell(2).FindChild("ImageStarProgress");
    EXPECT_TRUE(stars->activeSelf());
    // The number of differences found is the index into the star sprites: 3 found gives
    // starSprites[3]. Level 1, with none found, shows no star image at all.
    EXPECT_EQ(stars->GetComponent<engine::Image>()->sprite(), grid.starSprites[3]);
    EXPECT_FALSE(Cell(1).FindChild("ImageStarProgress")->activeSelf());
}

TEST_F(LevelSelectTest, AWonLevelAsksFirstYesResetsAndStartsItNoKeepsIt) {
    WinLevelOne();
    play.bed.Tap("Canvas/PanelLevelSelect/TabFinished");
    // Level 1 is the only level won, so it is the front entry. The shared pointer is copied, which
    // keeps the record readable even when the reset takes it out of the finished list.
    const auto record = play.data().levelModelsFinished->front();
    // Gives the hints a known value, so that the check after the reset can tell kept hints from
    // refilled ones.
    record->hintRemaining = 1;
    play.TapCell(1);
    play.bed.RunFor(0.5f);
    ASSERT_NE(OpenAlert(), nullptr);
    play.bed.Tap("Canvas/AlertDialogGamePlay/Alert/ButtonNo");
    play.bed.RunFor(0.5f);
    // Status 2 stands for a won level and becomes 1 once the level is reset and started. Answering
    // no must leave it at 2.
    EXPECT_EQ(record->progressStatus, 2);
    EXPECT_TRUE(Shown("Canvas/PanelLevelSelect"));

    play.TapCell(1);
    play.bed.RunFor(0.5f);
    play.bed.Tap("Canvas/AlertDialogGamePlay/Alert/ButtonYes");
    play.bed.RunFor(0.5f);
    EXPECT_EQ(record->progressStatus, 1);
    // A missing list of found positions and an empty one both mean that nothing has been found, so
    // either passes.
    EXPECT_FALSE(record->posFound && !record->posFound->empty());
    EXPECT_EQ(record->hintRemaining, 1) << "a reset keeps the hints";
    EXPECT_TRUE(Shown("Canvas/PanelGamePlay"));
    // All five differences are open again, although every one of them had been found before the
    // reset.
    EXPECT_EQ(play.data().differenceRemaining, 5);
}

TEST_F(LevelSelectTest, ALevelOfTheMissingSecondBundleIsRefusedWithANotice) {
    // Index 30 holds level 31. The assertion guards that link, since the rest of the test depends
    // on having a level from the second bundle.
    const auto record = (*play.data().levelModels)[30];
    ASSERT_EQ(record->level, 31);
    // Unlocks the record first, so that the refusal can only come from the pictures and not from
    // the lock.
    record->unlocked = 1;
    // Calls the tap handler directly, because a level this far down has no cell in view that could
    // be tapped.
    Selection().OnCellTapped(record);
    play.bed.RunFor(0.5f);
    ASSERT_NE(OpenAlert(), nullptr);
    EXPECT_EQ(OpenAlert()->type(), ALERT_TYPE::INFO_WITH_OK);
    EXPECT_TRUE(Shown("Canvas/PanelLevelSelect"));
    // The refused level must not stay behind as the selected one, or later code could start it
    // without its pictures.
    EXPECT_NE(play.data().selectedModel, record);
}

TEST_F(LevelSelectTest, TheBannerMovesBothGridsBottomEdge) {
    // The bottom edge is the lower offset of the grid's rectangle. It can be read for a hidden
    // grid as well, so both grids are checked without changing tabs.
    auto edge = [&](const char* grid) {
        return play.bed.Find(std::string("Canvas/PanelLevelSelect/") + grid)
            ->GetComponent<engine::RectTransform>()
            ->offsetMin()
            .y;
    };
    // Raises the banner event by hand with no real banner. Both grids must move up by 255 at once,
    // the hidden one included, so that a later tab change finds it in place.
    VTLTapdaqAdapter::onBannerOpened.Raise(true);
    EXPECT_FLOAT_EQ(edge("GridPlay"), 255);
    EXPECT_FLOAT_EQ(edge("GridFinished"), 255);
    VTLTapdaqAdapter::onBannerOpened.Raise(false);
    EXPECT_FLOAT_EQ(edge("GridPlay"), 0);
}

TEST_F(LevelSelectTest, TheWheelScrollsTheGridAndStopsAtItsEnds) {
    engine::GameObject* content = play.bed.Find("Canvas/PanelLevelSelect/GridPlay/Content");
    // The wheel acts on what lies under the pointer, so the event needs a screen position over the
    // middle of the grid.
    const engine::Vector2 over =
        play.ScreenOf(play.WorldCentre(*play.bed.Find("Canvas/PanelLevelSelect/GridPlay")));
    // An empty path means that level 13 has no cell yet. Without this check, finding one after the
    // scroll would prove nothing.
    ASSERT_TRUE(play.CellPath(13).empty());
    // Two notches down move the content by 400, which is 200 a notch.
    play.bed.app.injector().Wheel(-2, over);
    play.bed.Step(3);
    EXPECT_FLOAT_EQ(content->GetComponent<engine::RectTransform>()->anchoredPosition().y, 400);
    EXPECT_FALSE(play.CellPath(13).empty()) << "later cells come into view";
    // Five notches back would be 1000, far more than the 400 scrolled, so the content must stop at
    // 0 instead of running past its top.
    play.bed.app.injector().Wheel(5, over);
    play.bed.Step(3);
    EXPECT_FLOAT_EQ(content->GetComponent<engine::RectTransform>()->anchoredPosition().y, 0);
}

TEST_F(LevelSelectTest, TheBackButtonOpensHome) {
    // The back button opens a scene by name, so the name has to be registered. An empty builder is
    // enough, since only the active scene's name is checked.
    play.engine.scenes().Register("Home", [](engine::Engine&) {});
    play.bed.Tap("Canvas/PanelLevelSelect/TopBar/ButtonBack");
    play.bed.RunFor(kBounce);
    EXPECT_EQ(play.engine.scenes().activeSceneName(), "Home");
}

TEST_F(LevelSelectTest, TheTutorialClosesOnItsFirstPageAndReopensThere) {
    play.bed.Tap("Canvas/PanelLevelSelect/TopBar/ButtonTutorial");
    play.bed.RunFor(kBounce);
    ASSERT_TRUE(Shown("Canvas/PanelTutorial"));
    auto* pager = play.bed.Find("Canvas/PanelTutorial/Pager")->GetComponent<engine::HorizontalPager>();
    auto* dots = play.bed.Find("Canvas/PanelTutorial/Dots")->GetComponent<VTLPagingBullet>();
    EXPECT_EQ(pager->pageCount(), 3);
    // Page 2 is the last of three. Closing the tutorial from here shows whether reopening really
    // returns to page 0.
    pager->SnapToPage(2);
    play.bed.RunFor(0.5f);
    EXPECT_EQ(dots->bullets[2]->color(), dots->colorEnable);
    EXPECT_EQ(dots->bullets[0]->color(), dots->colorDisable);
    play.bed.PressBack();
    EXPECT_FALSE(Shown("Canvas/PanelTutorial"));
    EXPECT_TRUE(Shown("Canvas/PanelLevelSelect"));
    play.bed.Tap("Canvas/PanelLevelSelect/TopBar/ButtonTutorial");
    play.bed.RunFor(kBounce);
    EXPECT_EQ(pager->currentPage(), 0);
    EXPECT_EQ(dots->bullets[0]->color(), dots->colorEnable);
    // Index 7 lies past the three dots. The call must switch every dot off and light none.
    dots->EnableBulletAt(7);
    for (const auto& dot : dots->bullets) EXPECT_EQ(dot->color(), dots->colorDisable);
    play.bed.Tap("Canvas/PanelTutorial/ButtonBack");
    play.bed.RunFor(kBounce);
    EXPECT_FALSE(Shown("Canvas/PanelTutorial"));
    // The closed tutorial must also have left the navigation stack, or the next back press would
    // go to it and not to the level grid.
    EXPECT_EQ(VTLNavigationStack::instance->Top()->GetName(), "Level select controller");
}

// Removed from the release event, the tutorial's dots no longer follow the pager.
TEST_F(LevelSelectTest, TheTutorialsDestroyedCallLogsAndStopsFollowingThePager) {
    play.bed.Tap("Canvas/PanelLevelSelect/TopBar/ButtonTutorial");
    play.bed.RunFor(kBounce);
    auto* pager = play.bed.Find("Canvas/PanelTutorial/Pager")->GetComponent<engine::HorizontalPager>();
    auto* dots = play.bed.Find("Canvas/PanelTutorial/Dots")->GetComponent<VTLPagingBullet>();
    engine::Log::ClearCapture();
    // Calls the method without destroying the panel, so that the pager and the dots live on and
    // the lost link between them can be seen.
    play.bed.Find("Canvas/PanelTutorial")->GetComponent<VTLTutorialController>()->OnDestroyed();
    EXPECT_TRUE(engine::Log::Contains("Ondestroyed invoke tutorial"));
    pager->SnapToPage(2);
    play.bed.RunFor(0.5f);
    // The pager now stands on page 2, yet the first dot stays lit, because nothing tells the dots
    // about the turn.
    EXPECT_EQ(dots->bullets[0]->color(), dots->colorEnable);
    EXPECT_EQ(dots->bullets[2]->color(), dots->colorDisable);
}

TEST_F(LevelSelectTest, AnOutsideListChangeIsLoggedWithTheCountAndRebindsTheCells) {
    VTLBasicGridAdapter* grid = nullptr;
    // The scene has more than one grid adapter, so the one for the play tab is picked by its grid
    // type and not by its place in the result.
    for (VTLBasicGridAdapter* adapter : play.engine.FindObjectsOfType<VTLBasicGridAdapter>())
        if (adapter->gridType == GridType::PLAY) grid = adapter;
    ASSERT_NE(grid, nullptr);
    // Binding only ever adds to this counter, so a higher value after the step shows that cells
    // were filled again.
    const long bound = grid->bindCount();
    engine::Log::ClearCapture();
    grid->NotifyListChangedExternally();
    play.bed.Step();
    EXPECT_TRUE(engine::Log::Contains("Data.Count : " + std::to_string(grid->Data.Count())));
    EXPECT_GT(grid->bindCount(), bound);
}

TEST_F(LevelSelectTest, RangesOfRecordsGoInAndOutAtAnIndexAndAnEmptyListCountsAsNoData) {
    VTLBasicGridAdapter* grid = nullptr;
    for (VTLBasicGridAdapter* adapter : play.engine.FindObjectsOfType<VTLBasicGridAdapter>())
        if (adapter->gridType == GridType::PLAY) grid = adapter;
    ASSERT_NE(grid, nullptr);
    // A copy and not a reference, because it is compared with the list after records have gone in
    // and out.
    const VTLLevelModelList before = grid->Data.List();
    ASSERT_GE(before.size(), 2u);
    EXPECT_TRUE(grid->AlreadyInitData());

    const VTLLevelModelList added{std::make_shared<VTLLevelModel>(), std::make_shared<VTLLevelModel>()};
    const long bound = grid->bindCount();
    // Inserting two records at 1 turns a, b, ... into a, x, y, b, ..., so the old second record is
    // found at index 3. The checks compare pointers: the grid holds the very records it was given.
    grid->AddItemsAt(1, added);
    play.bed.Step();
    ASSERT_EQ(grid->Data.Count(), before.size() + 2);
    EXPECT_EQ(grid->Data[0], before[0]);
    EXPECT_EQ(grid->Data[1], added[0]);
    EXPECT_EQ(grid->Data[2], added[1]);
    EXPECT_EQ(grid->Data[3], before[1]);
    EXPECT_GT(grid->bindCount(), bound);

    // The arguments are a start index and a count. Taking out the two added records must restore
    // the old order exactly.
    grid->RemoveItemsFrom(1, 2);
    EXPECT_EQ(grid->Data.List(), before);
    grid->RemoveItemsFrom(1, before.size() + 5);  // a count past the end stops at the end
    EXPECT_EQ(grid->Data.Count(), 1u);
    // Removes the one record left. The adapter then reports no data, even though it was filled
    // before.
    grid->RemoveItemsFrom(0, 1);
    EXPECT_FALSE(grid->AlreadyInitData());
}

// The older level cell shows its level's top picture and reports a tap with the picture's name.
TEST_F(LevelSelectTest, TheOlderLevelCellShowsItsPictureAndReportsTapsWithItsName) {
    engine::RectTransform& rect = engine::CreateUiObject(*play.bed.Find("Canvas"), "OldCell", {300, 300});
    auto& cell = rect.gameObject().AddComponent<VTLLevel>();
    // The cell's image and button are wired by hand here, and this must happen before the name is
    // set and the listeners are registered, as both use them.
    cell.image = engine::RefTo(&rect.gameObject().AddComponent<engine::Image>());
    cell.button = engine::RefTo(&rect.gameObject().AddComponent<engine::Button>());
    const std::string name = play.data().levelModels->front()->imgName.value_or("");
    cell.SetImageName(name);
    EXPECT_EQ(cell.imageName, name);
    EXPECT_TRUE(cell.image->sprite());
    std::vector<std::string> taps;
    cell.RegisterClickListener([&taps](const std::string& tapped) { taps.push_back("first " + tapped); });
    // The second listener replaces the first and is not added to it. One tap therefore records the
    // plain name once, with no "first" entry.
    cell.RegisterClickListener([&taps](const std::string& tapped) { taps.push_back(tapped); });
    play.bed.Tap("Canvas/OldCell");
    EXPECT_EQ(taps, std::vector<std::string>{name});
}

}  // namespace
