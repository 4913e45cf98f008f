// The helpers of level play through the scene: hints and their video offer, the zoom button, the
// mirrored pan and pinch of the two copies, and the pause panel.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/VTLAlert.h"
#include "core/VTLAlertManager.h"
#include "core/VTLGameSetting.h"
#include "engine/io/Preferences.h"
#include "engine/ui/PinchZoom.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "gameplay/Scale.h"
#include "gameplay/VTLHintButton.h"
#include "online/VTLTapdaqListener.h"
#include "tests/gameplay/GamePlayTestBed.h"

namespace {

using gameplaytest::GamePlayTestBed;

// Seconds run after a tap so that the button's bounce ends and its work is done before anything is
// checked. A test that presses back sooner than this catches the button before it has acted.
constexpr float kBounce = 0.75f;

// Every test begins with level 1 already playing and two hints left. The test bed is a member, so
// each test gets a scene of its own and nothing carries over from the one before.
class HelpersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        play.Open();
        play.StartLevel(1);
    }
    // Looks only at the direct children of each copy's picture. The top copy is searched first, so
    // with six marks 0 to 2 belong to the top and 3 to 5 to the bottom; the first test indexes
    // them that way.
    std::vector<engine::GameObject*> HintMarks() {
        std::vector<engine::GameObject*> marks;
        for (const char* view : {"ViewTop", "ViewBottom"}) {
            engine::GameObject* picture =
                play.bed.Find(std::string("Canvas/PanelGamePlay/") + view + "/Content/Picture");
            for (size_t i = 0; i < picture->childCount(); ++i) {
                // A mark that is destroyed but still in the child list does not count, so an empty
                // result means that no live mark is left.
                if (picture->GetChild(i)->name == "HintMark" && !picture->GetChild(i)->destroyed())
                    marks.push_back(picture->GetChild(i));
            }
        }
        return marks;
    }
    // Alerts live in a pool, so the one on screen is the entry whose object is active. Empty
    // entries are skipped, and null comes back when no alert is open; callers assert on that
    // before they read the type.
    VTLAlert* OpenAlert() {
        for (const auto& object : VTLAlertManager::instance->pool()) {
            if (object && object->activeSelf()) return object->GetComponent<VTLAlert>();
        }
        return nullptr;
    }
    engine::PinchZoom& Zoom(const char* view) {
        return *play.bed.Find(std::string("Canvas/PanelGamePlay/") + view)->GetComponent<engine::PinchZoom>();
    }
    // The object inside a view that is really scaled and moved: a zoom of 3 shows here as a local
    // scale of 3. Comparing it between the two views proves the mirroring.
    engine::Transform& Content(const char* view) {
        return play.bed.Find(std::string("Canvas/PanelGamePlay/") + view + "/Content")->transform();
    }
    VTLHintButton& Hint() { return *play.controller().hintButton; }

    GamePlayTestBed play;
};

TEST_F(HelpersTest, TwoHintsMarkTheirSpotsThenTheButtonOffersAVideo) {
    play.bed.Tap("Canvas/PanelActions/ButtonHint");
    play.bed.RunFor(kBounce);
    const auto marks = HintMarks();
    // Must stop the test on failure, because the loop below reads marks 0 to 5 without checking.
    ASSERT_EQ(marks.size(), 6u);
    // Three around one unfound spot on each copy: 0.4 from its centre, at least 0.5 apart.
    for (size_t copy = 0; copy < 2; ++copy) {
        // True selects the top copy's spots, which matches the order in which HintMarks lists the
        // copies.
        const auto spots = play.Spots(copy == 0);
        std::vector<engine::Vector2> points;
        for (size_t i = 0; i < 3; ++i) points.push_back(marks[copy * 3 + i]->transform().position().XY());
        // The test does not know which spot the hint chose, so it takes the one that lies 0.4 from
        // the first mark, and then holds the other two marks to that same centre.
        const auto centre = std::ranges::find_if(spots, [&](VTLDifferentSpot* spot) {
            return std::abs((points[0] - spot->transform().position().XY()).Length() - 0.4f) < 1e-3f;
        });
        ASSERT_NE(centre, spots.end());
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR((points[i] - (*centre)->transform().position().XY()).Length(), 0.4f, 1e-3f);
            // The modulo closes the ring, so the pairs 0-1, 1-2 and 2-0 are all measured. The
            // small slack absorbs float rounding at exactly 0.5.
            EXPECT_GE((points[i] - points[(i + 1) % 3]).Length(), 0.5f - 1e-4f);
        }
    }
    // One of the two hints is spent. The button is free again although its marks are still on the
    // pictures.
    EXPECT_EQ(Hint().textCounter->text(), "1");
    EXPECT_EQ(Hint().state, BUTTONHINT_STAT::FREE);

    play.bed.Tap("Canvas/PanelActions/ButtonHint");
    play.bed.RunFor(kBounce);
    EXPECT_EQ(play.data().selectedModel->hintRemaining, 0);
    EXPECT_EQ(Hint().state, BUTTONHINT_STAT::VIDEO) << "the video icon shows at once";
    EXPECT_TRUE(Hint().iconVideo->activeSelf());
    EXPECT_FALSE(Hint().iconCounter->activeSelf());
    EXPECT_EQ(play.data().selectedModel->hintUsed, 0) << "hints reach the record when the session ends";

    // The third tap has no hint left to spend, so it opens the confirm alert and pauses play
    // instead of placing marks.
    play.bed.Tap("Canvas/PanelActions/ButtonHint");
    play.bed.RunFor(kBounce + 0.5f);
    ASSERT_NE(OpenAlert(), nullptr);
    EXPECT_EQ(OpenAlert()->type(), ALERT_TYPE::CONFIRM);
    EXPECT_EQ(play.data().gameStat, GAME_STAT::PAUSE);
    play.bed.PressBack();
    play.bed.RunFor(0.5f);
    EXPECT_EQ(play.data().gameStat, GAME_STAT::PLAYING) << "the back key closes the offer as No";
}

TEST_F(HelpersTest, AHintMarkWithoutATopPictureIsNotMade) {
    // With the reference cleared there is no template to build from. ShowHintAt has to cope with
    // that null and must leave the bottom copy unmarked too, not only the top.
    play.controller().topImage = {};
    EXPECT_EQ(play.controller().GetHintTemplate({0, 0, 0}), nullptr);
    play.controller().ShowHintAt({0, 0, 0});
    EXPECT_TRUE(HintMarks().empty());
}

TEST_F(HelpersTest, WhileZoomedAHintZoomsOutFirstAndMarksHalfASecondLater) {
    play.bed.Tap("Canvas/PanelActions/ButtonZoom");
    // Covers both the button's bounce and the zoom that follows it, so the zoom has reached 3
    // before the hint is asked for.
    play.bed.RunFor(1.5f);
    ASSERT_FLOAT_EQ(Zoom("ViewBottom").currentZoom(), 3);
    play.bed.Tap("Canvas/PanelActions/ButtonHint");
    // The bounce is over and the hint has been accepted, but the marks wait for the zoom-out. They
    // are there after another 0.5 s, about 1.25 s after the tap.
    play.bed.RunFor(kBounce);
    EXPECT_TRUE(HintMarks().empty());
    play.bed.RunFor(0.5f);
    EXPECT_EQ(HintMarks().size(), 6u);
    EXPECT_LT(Zoom("ViewBottom").currentZoom(), 1.05f) << "zoomed out, settling";
}

TEST_F(HelpersTest, HintMarksOfALeftLevelDoNotComeBackWithTheNextStart) {
    play.bed.Tap("Canvas/PanelActions/ButtonHint");
    play.bed.RunFor(kBounce);
    ASSERT_EQ(HintMarks().size(), 6u);
    play.bed.PressBack();
    play.StartLevel(1);
    // Runs well past the bounce and the half-second hint delay, so late work from the level that
    // was left would show up here.
    play.bed.RunFor(4);
    EXPECT_TRUE(HintMarks().empty());
}

TEST_F(HelpersTest, LeavingDuringTheZoomOutBeforeAHintGivesNoHint) {
    play.bed.Tap("Canvas/PanelActions/ButtonZoom");
    play.bed.RunFor(1.5f);
    play.bed.Tap("Canvas/PanelActions/ButtonHint");
    play.bed.RunFor(kBounce);
    ASSERT_TRUE(HintMarks().empty());
    // Falls after the bounce but inside the half second before the marks. The second run
    // afterwards outlasts that delay, so a hint still pending would have been placed and counted
    // by then.
    play.bed.PressBack();
    play.bed.RunFor(1);
    // A hint is spent when its marks are placed, not when the button is tapped, so both are still
    // there.
    EXPECT_EQ(play.data().selectedModel->hintRemaining, 2);
    play.StartLevel(1);
    EXPECT_TRUE(HintMarks().empty());
}

// The back key does not wait for a button's bounce; what the button would have done belongs to the
// level that was left.
TEST_F(HelpersTest, LeavingDuringAButtonsBounceSkipsItsWork) {
    play.bed.Tap("Canvas/PanelActions/ButtonPause");
    // No time is run between the tap and the back key, so the button has not done its work yet.
    // The run that follows lasts until that work would have been due.
    play.bed.PressBack();
    play.bed.RunFor(kBounce);
    ASSERT_TRUE(play.bed.Find("Canvas/PanelLevelSelect")->activeSelf());
    EXPECT_FALSE(play.bed.Find("Canvas/PanelPause")->activeSelf());
    EXPECT_NE(play.data().gameStat, GAME_STAT::PAUSE);

    // The same with the hint button, where late work would cost a hint. Starting the level once
    // more shows that nothing left over marks or pauses the new session.
    play.StartLevel(1);
    play.bed.Tap("Canvas/PanelActions/ButtonHint");
    play.bed.PressBack();
    play.bed.RunFor(kBounce);
    EXPECT_EQ(play.data().selectedModel->hintRemaining, 2);
    play.StartLevel(1);
    EXPECT_EQ(play.data().gameStat, GAME_STAT::PLAYING);
    EXPECT_TRUE(HintMarks().empty());
}

TEST_F(HelpersTest, ACompletedVideoGivesTwoHintsAndAFailedOneNothing) {
    play.data().selectedModel->hintRemaining = 0;
    // Called directly, so there is no bounce to wait for. With no hints left it puts the button in
    // the VIDEO state.
    Hint().EventClicked();
    // A failed video must leave the count and the state alone. The completed one then adds two to
    // zero, which also frees the button.
    VTLTapdaqListener::OnVideoFailed.Raise();
    EXPECT_EQ(Hint().state, BUTTONHINT_STAT::VIDEO);
    VTLTapdaqListener::OnVideoComplete.Raise();
    EXPECT_EQ(Hint().textCounter->text(), "2");
    EXPECT_EQ(Hint().state, BUTTONHINT_STAT::FREE);
}

TEST_F(HelpersTest, KeyHGivesFiveHintsAndFreesTheButton) {
    play.data().selectedModel->hintRemaining = 0;
    Hint().EventClicked();
    ASSERT_EQ(Hint().state, BUTTONHINT_STAT::VIDEO);
    play.bed.app.injector().KeyPress(engine::KeyCode::H);
    // The injected key takes effect when a frame runs, so the counter is read only after this
    // step. It goes from 0 to 5.
    play.bed.Step();
    EXPECT_EQ(Hint().textCounter->text(), "5");
    EXPECT_EQ(Hint().state, BUTTONHINT_STAT::FREE);
}

TEST_F(HelpersTest, TheZoomButtonStepsInUntilTheLargestZoomThenOut) {
    // From 1 the button steps in to 3 and then to 5, the largest zoom. There the direction turns,
    // so the third tap goes back to 3 and not straight to 1.
    const float expected[] = {3, 5, 3};
    for (float zoom : expected) {
        play.bed.Tap("Canvas/PanelActions/ButtonZoom");
        play.bed.RunFor(1.5f);
        EXPECT_NEAR(Zoom("ViewBottom").currentZoom(), zoom, 1e-3f);
        EXPECT_NEAR(Content("ViewTop").localScale().x, zoom, 1e-3f) << "the top copy follows";
    }
}

TEST_F(HelpersTest, APinchOnTheTopCopyIsMirroredAndAHeldFingerKeepsOneListener) {
    const engine::Vector2 top =
        play.ScreenOf(play.WorldCentre(*play.bed.Find("Canvas/PanelGamePlay/ViewTop")));
    // The pinch begins in a frame of its own, so the later moves are measured from a distance of
    // 60. Spreading to 150 is a factor of 2.5; the test asks only for a scale above 2.
    play.bed.app.injector().PinchBegin(top, 60);
    play.bed.Step();
    for (int distance = 60; distance <= 150; distance += 10) {
        play.bed.app.injector().PinchMove(top, static_cast<float>(distance));
        play.bed.Step();
    }
    // Holds the fingers still for 600 frames. If each held frame added a listener, the count
    // checked below would have grown far beyond one.
    play.bed.Step(600);
    play.bed.app.injector().PinchEnd(top, 150);
    play.bed.Step(2);
    EXPECT_GT(Content("ViewTop").localScale().x, 2);
    // Scale, position and stored zoom are all compared, because the copies must agree in what is
    // drawn and also in the zoom the next step starts from.
    EXPECT_FLOAT_EQ(Content("ViewBottom").localScale().x, Content("ViewTop").localScale().x);
    EXPECT_FLOAT_EQ(Content("ViewBottom").localPosition().x, Content("ViewTop").localPosition().x);
    EXPECT_FLOAT_EQ(Zoom("ViewBottom").currentZoom(), Zoom("ViewTop").currentZoom());
    EXPECT_EQ(play.controller().scale->listenerCount(), 1u);

    // A drag on the bottom copy then moves both.
    const engine::Vector2 bottom =
        play.ScreenOf(play.WorldCentre(*play.bed.Find("Canvas/PanelGamePlay/ViewBottom")));
    play.bed.app.injector().Press(bottom);
    // Each frame runs before the next move, so the press is seen first. The finger goes 8 further
    // each time and is released where the last move left it, at 80.
    for (int step = 1; step <= 10; ++step) {
        play.bed.Step();
        play.bed.app.injector().Move({bottom.x + 8.0f * static_cast<float>(step), bottom.y});
    }
    play.bed.app.injector().Release({bottom.x + 80, bottom.y});
    play.bed.Step(30);
    EXPECT_FLOAT_EQ(Content("ViewTop").localPosition().x, Content("ViewBottom").localPosition().x);
    EXPECT_EQ(play.controller().scale->listenerCount(), 1u);
}

TEST_F(HelpersTest, PausingStopsTapsShowsTheCreditAndTheBackKeyResumesWithoutAClick) {
    play.bed.Tap("Canvas/PanelActions/ButtonPause");
    play.bed.RunFor(kBounce);
    ASSERT_TRUE(play.bed.Find("Canvas/PanelPause")->activeSelf());
    EXPECT_EQ(play.data().gameStat, GAME_STAT::PAUSE);
    EXPECT_FALSE(play.rayCast().enabled());
    // The credit is the level's image source, which the save file holds in lower case and the
    // panel shows in capitals.
    EXPECT_EQ(play.bed.Find("Canvas/PanelPause/Window/TextImageSource")->GetComponent<engine::Text>()->text(),
              "QUILLFERN-STUDIO");
    // Drops the pause button's own click from the records, so that a one-shot found below could
    // come only from the back key.
    play.bed.audio().ClearRecords();
    play.bed.PressBack();
    EXPECT_FALSE(play.bed.Find("Canvas/PanelPause")->activeSelf());
    EXPECT_EQ(play.data().gameStat, GAME_STAT::PLAYING);
    EXPECT_TRUE(play.rayCast().enabled());
    EXPECT_TRUE(play.bed.audio().ClipsWith("oneshot").empty());
    // Tapping a spot right after resuming shows that the pictures take taps again: five
    // differences become four.
    play.TapSpot(*play.Spots(false)[0]);
    EXPECT_EQ(play.data().differenceRemaining, 4);
}

TEST_F(HelpersTest, TheBackKeyDuringTheGridButtonsBounceResumesPlay) {
    play.bed.Tap("Canvas/PanelActions/ButtonPause");
    play.bed.RunFor(kBounce);
    play.bed.Tap("Canvas/PanelPause/Window/ButtonLevelSelect");
    // Pressed before the grid button has acted. Back closes the pause panel, and once the bounce
    // time has passed the grid must still not have opened.
    play.bed.PressBack();
    play.bed.RunFor(kBounce);
    EXPECT_FALSE(play.bed.Find("Canvas/PanelLevelSelect")->activeSelf());
    EXPECT_TRUE(play.bed.Find("Canvas/PanelGamePlay")->activeSelf());
    EXPECT_EQ(play.data().gameStat, GAME_STAT::PLAYING);
}

TEST_F(HelpersTest, TheSoundSwitchClicksBeforeTurningOffAndIsStored) {
    play.bed.Tap("Canvas/PanelActions/ButtonPause");
    play.bed.RunFor(kBounce);
    play.bed.audio().ClearRecords();
    play.bed.Tap("Canvas/PanelPause/Window/ToggleSound");
    // The switch acts at once, without a bounce. Its click has to play before the setting changes,
    // or turning the sound off would be silent.
    EXPECT_EQ(play.bed.audio().ClipsWith("oneshot").size(), 1u);
    EXPECT_FALSE(VTLGameSetting::instance->Sound());
    // The Background object is shown while the sound is off.
    EXPECT_TRUE(play.bed.Find("Canvas/PanelPause/Window/ToggleSound/Background")->activeSelf());
    play.bed.audio().ClearRecords();
    play.bed.Tap("Canvas/PanelPause/Window/ToggleSound");
    EXPECT_TRUE(play.bed.audio().ClipsWith("oneshot").empty()) << "the click comes while sound is still off";
    EXPECT_TRUE(VTLGameSetting::instance->Sound());
}

TEST_F(HelpersTest, TheGridFromThePauseSavesFindsButNotTheAttemptsStatistics) {
    play.TapSpot(*play.Spots(false)[0]);
    // A spot near the view's corner, clear of the differences, so this counts as a wrong tap. The
    // life it costs is what must be missing from the record below.
    play.TapWorld(play.WorldCentre(*play.bed.Find("Canvas/PanelGamePlay/ViewTop")) +
                  engine::Vector2{2.4f, 1.4f});
    play.bed.Tap("Canvas/PanelActions/ButtonPause");
    play.bed.RunFor(kBounce);
    play.bed.Tap("Canvas/PanelPause/Window/ButtonLevelSelect");
    play.bed.RunFor(kBounce);
    ASSERT_TRUE(play.bed.Find("Canvas/PanelLevelSelect")->activeSelf());
    EXPECT_FALSE(play.bed.Find("Canvas/PanelPause")->activeSelf());
    const auto& model = play.data().selectedModel;
    // The find is kept, while the life lost and the time played in this attempt are not added to
    // the record.
    EXPECT_EQ(model->posFound->size(), 1u);
    EXPECT_EQ(model->lifeTaken, 0);
    EXPECT_FLOAT_EQ(model->timeSpent, 0);
    play.StartLevel(1);
    // The saved find is restored on the next start, so 5 - 1 = 4 remain.
    EXPECT_EQ(play.data().differenceRemaining, 4);
    play.bed.PressBack();
    EXPECT_TRUE(play.bed.Find("Canvas/PanelLevelSelect")->activeSelf());
}

}  // namespace
