/*
 * Runs tweens on a headless engine, frame by frame, and checks the values, completions and
 * cancellations they produce. The fixture gives each test a new engine, runner and button; a Tween
 * call sets the movement up, and runner.Step lets time pass. At 60 frames a second a duration
 * turns into a frame count, 0.5 s being 30 frames, so many checks sit on the frame where something
 * is due and on the one before it. Callbacks write to the test's own locals, which the assertions
 * then read.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Draws nothing: the alpha test just needs a Graphic that can be added to an object and hold an
// alpha.
class PlainGraphic : public Graphic {
  public:
    void AddDrawCommands(UiDrawList&) const override {}
};

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::SetEcho(false); }
    int FramesUntil(const bool& flag, int maxFrames = 600) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            runner.Step();
            if (flag) return frame;
        }
        return -1;
    }

    // Declaration order matters here: runner and button are both initialised from engine, so it
    // has to be built first, and it is destroyed after the runner that refers to it.
    Engine engine;
    HeadlessRunner runner{engine};  // 60 frames per second
    GameObject& button = engine.CreateObject("Button");
};

TEST_F(TweenTest, ReachesItsEndValueAtItsDurationAndCompletesOnce) {
    int completions = 0;
    Tween::Scale(button, Vector3{2, 3, 1}, 0.5f).SetOnComplete([&] { ++completions; });
    EXPECT_TRUE(Tween::IsTweening(button));
    // 15 of 30 frames is half way with the default ease: x goes from 1 to 1 + (2 - 1) / 2 = 1.5
    // and y to 1 + (3 - 1) / 2 = 2.
    runner.Step(15);
    EXPECT_NEAR(button.transform().localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(button.transform().localScale().y, 2.0f, 1e-4f);
    // Frame 29, at 0.4833 s, is the last one before the end, so completing here would be a frame
    // early.
    runner.Step(14);
    EXPECT_EQ(completions, 0);
    runner.Step();
    // Compared exactly: the last frame has to land on the target itself, not on a rounded step
    // close to it.
    EXPECT_EQ(button.transform().localScale(), (Vector3{2, 3, 1}));
    EXPECT_EQ(completions, 1);
    runner.Step(30);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(button));
}

TEST_F(TweenTest, BounceGrowsThenSettlesAndActsAfterSevenTenths) {
    bool acted = false;
    float largest = 0;
    float smallestAfterPeak = 10;
    // The completion of the first tween starts the second on the same object: 0.1 s is 6 frames
    // and 0.6 s is 36, so the inner callback is due on frame 42.
    Tween::Scale(button, Vector3{1.3f, 1.3f, 1.3f}, 0.1f).SetEase(Ease::OutQuad).SetOnComplete([&] {
        EXPECT_FALSE(Tween::IsTweening(button)) << "a tween no longer counts once its completion runs";
        Tween::Scale(button, Vector3{1, 1, 1}, 0.6f).SetEase(Ease::OutElastic).SetOnComplete([&] {
            acted = true;
        });
    });
    for (int frame = 1; frame <= 42 && !acted; ++frame) {
        runner.Step();
        float x = button.transform().localScale().x;
        largest = std::max(largest, x);
        // Frames up to 6 belong to the growth from 1 and would hide the dip, so the minimum is
        // taken from the settling part alone.
        if (frame > 6) smallestAfterPeak = std::min(smallestAfterPeak, x);
        if (frame == 6) {
            EXPECT_FLOAT_EQ(x, 1.3f);
        }
        if (frame == 41) {
            EXPECT_FALSE(acted);
        }
    }
    EXPECT_TRUE(acted);
    EXPECT_FLOAT_EQ(largest, 1.3f);
    EXPECT_LT(smallestAfterPeak, 1.0f) << "the elastic settle swings below its end value";
    EXPECT_EQ(button.transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(TweenTest, DelayedTweenStartsFromTheValueItFindsAndTheNewerTweenWins) {
    int secondDone = 0;
    Tween::Scale(button, Vector3{1.3f, 1.3f, 0}, 0.6f).SetEase(Ease::OutElastic);
    // The delay ends at 0.12 s while the first tween runs until 0.6 s, so both want the scale for
    // a while. The second is due at 0.12 + 0.6 = 0.72 s, between frame 43 and frame 44.
    Tween::Scale(button, Vector3{1, 1, 0}, 0.6f).SetEase(Ease::OutElastic).SetDelay(0.12f).SetOnComplete([&] {
        ++secondDone;
    });
    runner.Step(7);  // 0.1167 s: the delayed one has not started
    float beforeSecond = button.transform().localScale().x;
    EXPECT_GT(beforeSecond, 1.0f);
    runner.Step(1);  // 0.1333 s: it starts from the first tween's value, barely moved
    EXPECT_NEAR(button.transform().localScale().x, beforeSecond, 0.15f);
    runner.Step(35);  // 0.7167 s
    EXPECT_EQ(secondDone, 0);
    runner.Step();  // 0.7333 s
    EXPECT_EQ(secondDone, 1);
    // The first tween's 1.3 must leave no trace, although it was still running when the second
    // began.
    EXPECT_EQ(button.transform().localScale(), (Vector3{1, 1, 0}));
}

TEST_F(TweenTest, PingPongGoesThereAndBackItsCountThenCompletesAtTheStart) {
    int completions = 0;
    // The count is in round trips: 2 trips of two 1 s legs take 4 s, or 240 frames. The checks
    // fall at the ends of the first three legs, half way through the fourth, and at its end.
    Tween::MoveLocal(button, Vector3{10, 0, 0}, 1.0f).SetLoopPingPong(2).SetOnComplete([&] {
        ++completions;
    });
    const float expected[] = {10, 0, 10};
    for (float x : expected) {
        runner.Step(60);
        EXPECT_NEAR(button.transform().localPosition().x, x, 1e-3f);
    }
    runner.Step(30);
    EXPECT_NEAR(button.transform().localPosition().x, 5, 1e-3f);
    EXPECT_EQ(completions, 0);
    runner.Step(30);
    EXPECT_EQ(button.transform().localPosition().x, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(button));
}

TEST_F(TweenTest, EndlessPingPongRunsUntilCancelledAndNeverCompletes) {
    int completions = 0;
    Tween::Scale(button, Vector3{0.7f, 0.7f, 1}, 1.0f).SetLoopPingPong().SetOnComplete([&] {
        ++completions;
    });
    // 7.5 s is seven full legs, the seventh ending at 0.7, and half of the eighth on its way back
    // to 1, which gives 0.85.
    runner.Step(60 * 7 + 30);
    EXPECT_NEAR(button.transform().localScale().x, 0.85f, 1e-3f);
    EXPECT_TRUE(Tween::IsTweening(button));
    Tween::Cancel(button);
    EXPECT_FALSE(Tween::IsTweening(button));
    // Cancelling leaves the scale where it was, neither put back to the start nor moved to the
    // end.
    float frozen = button.transform().localScale().x;
    runner.Step(30);
    EXPECT_EQ(button.transform().localScale().x, frozen);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CancelEndsEveryTweenOfTheObjectWithoutCompletionsAndSparesOthers) {
    GameObject& other = engine.CreateObject("Other");
    int completions = 0;
    Tween::Scale(button, Vector3{2, 2, 2}, 0.5f).SetOnComplete([&] { ++completions; });
    // Still waiting out its delay when the cancel comes, so this shows that pending tweens are
    // dropped along with running ones.
    Tween::MoveLocalY(button, 4, 0.5f).SetDelay(1).SetOnComplete([&] { ++completions; });
    TweenHandle kept = Tween::MoveLocalY(other, 4, 0.5f).SetOnComplete([&] { ++completions; });
    runner.Step(10);
    Tween::Cancel(button);
    runner.Step(120);
    // The one completion is that of the other object's tween.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(button.transform().localPosition().y, 0);
    EXPECT_EQ(other.transform().localPosition().y, 4);
    EXPECT_FALSE(kept.IsRunning());

    TweenHandle single = Tween::Scale(other, Vector3{3, 3, 3}, 0.5f).SetOnComplete([&] { ++completions; });
    single.Cancel();
    runner.Step(60);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, GameTimeTweensStandStillAtTimeScaleZeroAndRealTimeOnesMoveOn) {
    GameObject& clock = engine.CreateObject("Clock");
    Tween::MoveLocalY(button, 1, 0.5f);
    Tween::MoveLocalY(clock, 1, 0.5f).SetUseRealTime();
    // Frames go on at time scale zero but game time does not, so the 30 steps finish just the
    // real-time tween.
    engine.time().timeScale = 0;
    runner.Step(30);
    EXPECT_EQ(button.transform().localPosition().y, 0);
    EXPECT_EQ(clock.transform().localPosition().y, 1);
    engine.time().timeScale = 1;
    // The button needs its full 30 frames now, having gained nothing during the stop.
    runner.Step(30);
    EXPECT_EQ(button.transform().localPosition().y, 1);
}

TEST_F(TweenTest, TweenOfADestroyedObjectEndsSilently) {
    int completions = 0;
    TweenHandle handle = Tween::Scale(button, Vector3{2, 2, 2}, 0.5f).SetOnComplete([&] { ++completions; });
    runner.Step(5);
    engine.Destroy(button);
    // Asked before another step: the handle must report the end as soon as the object is
    // destroyed.
    EXPECT_FALSE(handle.IsRunning());
    runner.Step(60);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(AnimationSystem::Of(engine).Busy());
}

TEST_F(TweenTest, MovesAndRotationsWorkInTheirOwnSpaces) {
    GameObject& parent = engine.CreateObject("Parent");
    // A moved, scaled and turned parent makes world and local values differ. World (5, 5) is (4,
    // 4) from the parent; turned back by 30 degrees and halved, that is about (2.73, 0.73)
    // locally, and a world angle of 90 is 60 locally.
    parent.transform().SetLocalPosition({1, 1, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    parent.transform().SetLocalEulerAngles(
        {parent.transform().localEulerAngles().x, parent.transform().localEulerAngles().y, 30});
    GameObject& child = parent.CreateChild("Child");
    Tween::Move(child, Vector3{5, 5, 0}, 0.25f);
    Tween::RotateZ(child, 90, 0.25f);
    Tween::RotateLocal(button, Vector3{0, 0, -45}, 0.25f).SetEase(Ease::InOutSine);
    runner.Step(15);
    Vector3 world = child.transform().position();
    EXPECT_NEAR(world.x, 5, 1e-4f);
    EXPECT_NEAR(world.y, 5, 1e-4f);
    EXPECT_NEAR(child.transform().worldRotationZ(), 90, 1e-4f);
    EXPECT_NEAR(child.transform().localEulerAngles().z, 60, 1e-4f);
    // The angle keeps its sign and is not wrapped to 315.
    EXPECT_EQ(button.transform().localEulerAngles().z, -45);
}

TEST_F(TweenTest, ValueAlphaAndAnchoredTweensReachTheirTargets) {
    std::vector<float> values;
    // 0.05 s is 3 frames, so the callback gets the values at one third, two thirds and the end.
    // The fourth step below shows that no further call follows.
    Tween::Value(button, 10, 20, 0.05f, [&](float v) { values.push_back(v); });

    GameObject& panel = engine.CreateObject("Panel");
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& own = panel.AddComponent<PlainGraphic>();
    Tween::Alpha(panel, 0.25f, 0.05f);

    GameObject& card = engine.CreateObject("Card");
    auto& face = card.AddComponent<PlainGraphic>();
    face.SetAlpha(0.5f);
    GameObject& hiddenChild = card.CreateChild("Hidden");
    auto& hidden = hiddenChild.AddComponent<PlainGraphic>();
    // Inactive children must fade too, or they would appear at their old alpha when shown later.
    hiddenChild.SetActive(false);
    Tween::Alpha(card, 0, 0.05f);

    auto& rect = engine.CreateObject("Rect").AddComponent<RectTransform>();
    // Starts at depth 7 to show that the anchored move also brings z to 0.
    rect.SetAnchoredPosition3D({0, 0, 7});
    Tween::MoveAnchored(rect, {100, -50}, 0.05f);

    runner.Step(4);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 10 + 10.0f / 3, 1e-4f);
    EXPECT_NEAR(values[1], 10 + 20.0f / 3, 1e-4f);
    EXPECT_EQ(values[2], 20);
    EXPECT_EQ(group.alpha(), 0.25f);
    EXPECT_EQ(own.alpha(), 1) << "with a canvas group the group fades, not each graphic";
    EXPECT_EQ(face.alpha(), 0);
    EXPECT_EQ(hidden.alpha(), 0);
    EXPECT_EQ(rect.anchoredPosition3D(), (Vector3{100, -50, 0}));
}

TEST_F(TweenTest, SystemIsBusyOnlyWhileSomethingMoves) {
    // Has to come before any tween: the system does not exist until the first one creates it, and
    // afterwards it stays, idle.
    EXPECT_EQ(AnimationSystem::Find(engine), nullptr);
    Tween::Scale(button, Vector3{2, 2, 2}, 0.1f);
    ASSERT_NE(AnimationSystem::Find(engine), nullptr);
    EXPECT_TRUE(AnimationSystem::Find(engine)->Busy());
    runner.Step(6);
    EXPECT_FALSE(AnimationSystem::Find(engine)->Busy());
}

}  // namespace
