// The one-button lock, the per-button claim and the press animations, driven by taps.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/VTLGameSystem.h"
#include "core/VTLSoundManager.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "screens/buttonkit/VTLAnimationButtonExtension.h"
#include "screens/buttonkit/VTLButtonInput.h"
#include "screens/buttonkit/VTLProtectMultiInput.h"
#include "tests/core/ServiceObjects.h"
#include "tests/core/ServicesTestBed.h"

namespace {

using servicestest::ServicesTestBed;

// Sets up the sound manager, the shared lock and a canvas, which the action buttons need before
// their first tap.
class ButtonKitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        servicestest::AddSoundManager(bed.engine);
        bed.engine.CreateObject("Lock").AddComponent<VTLProtectMultiInput>();
        canvas = &engine::CreateCanvas(bed.engine);
        bed.Step();
        // Comes last in the setup, so that click counts start from zero.
        bed.audio().ClearRecords();
    }

    // An action button as every screen builds one: claim, click sound, bounce, then the work and
    // the release.
    engine::RectTransform& AddActionButton(const std::string& name, engine::Vector2 at, int& worked) {
        engine::ConstructionScope scope(bed.engine);
        engine::RectTransform& rect = engine::CreateUiObject(*canvas, name, {300, 120});
        rect.SetAnchoredPosition(at);
        rect.gameObject().AddComponent<engine::Image>();
        auto& button = rect.gameObject().AddComponent<engine::Button>();
        auto& input = rect.gameObject().AddComponent<VTLButtonInput>();
        // The counter is captured by reference, so it must outlive every bounce that can still
        // finish.
        button.onClick.Add([&rect, &input, &worked] {
            // A refused claim returns before the sound and the bounce, so an ignored tap can be
            // neither heard nor seen.
            if (!input.AllowClick()) return;
            VTLSoundManager::instance->PlaySoundClick();
            VTLAnimationButtonExtension::AnimationBounce(rect, [&input, &worked] {
                ++worked;
                // The lock is given back only after the work is done. Releasing it earlier would
                // let a second button act during the bounce.
                input.Reset();
            });
        });
        return rect;
    }
    // Counts the one-shot clips played, which in these tests are the click sounds of accepted
    // taps.
    size_t Clicks() { return bed.audio().ClipsWith("oneshot").size(); }

    ServicesTestBed bed;
    engine::GameObject* canvas = nullptr;
};

TEST_F(ButtonKitTest, OnlyTheFirstOfTwoButtonsTappedWithinTheBounceActsAndTheSecondIsNotQueued) {
    int play = 0;
    int settings = 0;
    AddActionButton("Play", {0, 300}, play);
    AddActionButton("Settings", {0, -300}, settings);
    bed.Step();
    // The first tap takes the lock. The other two come during its bounce and must be dropped, the
    // second one on Play as well.
    bed.Tap("Canvas/Play");
    bed.Tap("Canvas/Settings");
    bed.Tap("Canvas/Play");
    // Long enough for two bounces of 0.7 s in a row, so a tap that had been queued would show up
    // in the counts.
    bed.RunFor(1.5f);
    EXPECT_EQ(play, 1);
    EXPECT_EQ(settings, 0);
    EXPECT_EQ(Clicks(), 1u);

    // The lock is free again after the first bounce, so the button refused before now works.
    bed.Tap("Canvas/Settings");
    bed.RunFor(1);
    EXPECT_EQ(settings, 1);
}

TEST_F(ButtonKitTest, TheBounceGrowsSettlesAndWorksAfterSevenTenths) {
    int worked = 0;
    engine::RectTransform& play = AddActionButton("Play", {0, 0}, worked);
    bed.Step();
    bed.Tap("Canvas/Play");
    float largest = 0;
    int frames = 0;
    // The limit of 120 frames ends the loop if the work never runs. The frame check below then
    // fails instead of the test hanging.
    while (worked == 0 && frames < 120) {
        bed.Step();
        ++frames;
        largest = std::max(largest, play.transform().localScale().x);
        // The growing part takes 0.1 s, which is six frames at 60 a second, so the button is at
        // its largest here.
        if (frames == 6) {
            EXPECT_NEAR(play.transform().localScale().x, 1.3f, 1e-3f);
        }
    }
    // 0.7 s at 60 frames a second is 42 frames. One frame of rounding is allowed either way.
    EXPECT_NEAR(frames, 42, 1);
    EXPECT_NEAR(largest, 1.3f, 1e-3f);
    EXPECT_NEAR(play.transform().localScale().x, 1, 1e-4f);
}

TEST_F(ButtonKitTest, AHolderDestroyedMidBounceFreesTheLock) {
    int back = 0;
    int next = 0;
    engine::RectTransform& backButton = AddActionButton("Back", {0, 300}, back);
    AddActionButton("Next", {0, -300}, next);
    bed.Step();
    bed.Tap("Canvas/Back");
    // The button goes away while it holds the lock, so its completion never runs and cannot
    // release it. The lock has to come free by itself, or every other button would stay dead.
    bed.engine.Destroy(backButton.gameObject());
    bed.Step();
    EXPECT_EQ(VTLProtectMultiInput::instance->SelectedButton(), nullptr);
    bed.Tap("Canvas/Next");
    bed.RunFor(1);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(next, 1);
}

TEST_F(ButtonKitTest, ANewerLockReplacesTheOlderOneAndStartsFree) {
    int worked = 0;
    AddActionButton("Play", {0, 0}, worked);
    bed.Step();
    bed.Tap("Canvas/Play");
    VTLProtectMultiInput* older = VTLProtectMultiInput::instance.get();
    // The old lock must really be held, or finding the new one free would show nothing.
    ASSERT_NE(older->SelectedButton(), nullptr);
    auto& newer = bed.engine.CreateObject("Lock2").AddComponent<VTLProtectMultiInput>();
    // The older lock is removed in this step, so its pointer must not be used afterwards.
    bed.Step();
    EXPECT_EQ(VTLProtectMultiInput::instance.get(), &newer);
    EXPECT_EQ(newer.SelectedButton(), nullptr);
    // Only the lock component is gone. Its object is still found by name.
    EXPECT_EQ(bed.engine.Find("Lock")->GetComponent<VTLProtectMultiInput>(), nullptr);
}

TEST_F(ButtonKitTest, AResetByAButtonThatDoesNotHoldTheLockOnlyResetsItsOwnFlag) {
    int a = 0;
    int b = 0;
    AddActionButton("A", {0, 300}, a);
    engine::RectTransform& other = AddActionButton("B", {0, -300}, b);
    bed.Step();
    bed.Tap("Canvas/A");
    auto* input = other.gameObject().GetComponent<VTLButtonInput>();
    // B never claimed the lock, so this may set B's own flag but must leave A's claim alone.
    input->Reset();
    EXPECT_TRUE(input->allowClickValue());
    EXPECT_NE(VTLProtectMultiInput::instance->SelectedButton(), nullptr);
    // B's flag allows the click, yet A holds the lock, so the claim fails. The failed attempt also
    // turns B's flag off.
    EXPECT_FALSE(input->AllowClick());
    EXPECT_FALSE(input->allowClickValue());
}

TEST_F(ButtonKitTest, TheBobbleActsAfterThirtyFiveHundredthsWhileItsTweensStillRun) {
    engine::RectTransform& rect = engine::CreateUiObject(*canvas, "Star", {100, 100});
    int acted = 0;
    VTLAnimationButtonExtension::AnimationBobblePlay(rect, [&acted] { ++acted; });
    // The two waits stand on either side of 0.35 s: nothing has happened at 0.33 s, and the action
    // has run by 0.37 s.
    bed.RunFor(0.33f);
    EXPECT_EQ(acted, 0);
    bed.RunFor(0.04f);
    EXPECT_EQ(acted, 1);
    EXPECT_TRUE(engine::Tween::IsTweening(rect.gameObject()));
    bed.RunFor(0.4f);
    EXPECT_FALSE(engine::Tween::IsTweening(rect.gameObject()));
    EXPECT_NEAR(rect.transform().localScale().x, 1, 1e-3f);
    // The x scale comes back to 1, but the bobble leaves z at 0. Code that relies on the z scale
    // must allow for this.
    EXPECT_EQ(rect.transform().localScale().z, 0);

    // Cancelling the tweens does not take the action away.
    VTLAnimationButtonExtension::AnimationBobblePlay(rect, [&acted] { ++acted; });
    bed.Step();
    // The action is timed apart from the tweens, so it still runs and raises the count to 2. A
    // caller can't use this to call the action off.
    VTLAnimationButtonExtension::CancelTween(rect);
    bed.RunFor(0.4f);
    EXPECT_EQ(acted, 2);
}

TEST_F(ButtonKitTest, DoBounceRefusesABusyObjectWhileDoBounceContinueCutsIn) {
    engine::GameObject& star = engine::CreateUiObject(*canvas, "Star", {100, 100}).gameObject();
    // Any running tween makes the object busy. DoBounce then drops the whole request, so its
    // completion isn't called later either.
    engine::Tween::MoveLocalY(star, 50, 1);
    int done = 0;
    VTLAnimationButtonExtension::DoBounce(star, [&done] { ++done; });
    bed.RunFor(1.5f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(star.transform().localScale(), (engine::Vector3{1, 1, 1}));

    // The finished move left the star at height 50. It goes back to 0 so that the bounce can be
    // measured from there.
    star.transform().SetLocalPosition(
        {star.transform().localPosition().x, 0, star.transform().localPosition().z});
    VTLAnimationButtonExtension::DoBounce(star, [&done] { ++done; });
    // Looks at the star early in the bounce, while it is off the ground.
    bed.RunFor(0.07f);
    EXPECT_GT(star.transform().localPosition().y, 0.1f);
    bed.RunFor(1.5f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(star.transform().localPosition().y, 0, 1e-4f);

    engine::Tween::MoveLocalY(star, 50, 1);
    // Here the running move is cut off at its start. The star settles at 0, where it would have
    // reached 50 had the move gone on.
    VTLAnimationButtonExtension::DoBounceContinue(star, [&done] { ++done; });
    bed.RunFor(1.5f);
    EXPECT_EQ(done, 2);
    EXPECT_NEAR(star.transform().localPosition().y, 0, 1e-4f);
}

TEST_F(ButtonKitTest, TheShortBounceActsAsSoonAsItHasGrown) {
    engine::RectTransform& rect = engine::CreateUiObject(*canvas, "Button", {100, 100});
    int acted = 0;
    VTLAnimationButtonExtension::AnimationBounceShort(rect, [&acted] { ++acted; });
    bed.RunFor(0.12f);
    EXPECT_EQ(acted, 1);
    // The action has run, but the button is still shrinking back, so the work doesn't wait for the
    // end of the animation.
    EXPECT_TRUE(engine::Tween::IsTweening(rect.gameObject()));
}

// The endless pulse starts large at once and keeps swinging between its two sizes.
TEST_F(ButtonKitTest, TheBoundPulseStartsLargeAndNeverEnds) {
    engine::RectTransform& badge = engine::CreateUiObject(*canvas, "Badge");
    VTLAnimationButtonExtension::Bound(badge);
    // Checked without a step in between: the large size is set by the call itself.
    EXPECT_EQ(badge.transform().localScale(), (engine::Vector3{1.3f, 1.3f, 1}));
    // Starts above the largest size of 1.3, so the first frame already replaces it.
    float smallest = 2;
    // Runs 240 frames, about four seconds, to see the badge come back near its normal size and
    // still be moving.
    for (int frame = 0; frame < 240; ++frame) {
        bed.Step();
        smallest = std::min(smallest, badge.transform().localScale().x);
    }
    EXPECT_TRUE(engine::Tween::IsTweening(badge.gameObject()));
    EXPECT_LT(smallest, 1.05f);
}

}  // namespace
