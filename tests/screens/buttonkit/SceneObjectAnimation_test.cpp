/*
 * Runs the scene animation helpers on engine objects and checks where each tween leaves its target
 * and how it reports its end. Path moves and the completing shake report by sending a named
 * message, which a listener component records, while the other helpers take a callback that the
 * tests count. A helper only starts a tween, so each test sets the object up, makes the call, lets
 * the test bed run past the duration and then reads the transform. Several tests start one tween
 * before another, because helpers differ in whether they replace a running tween or leave a busy
 * object alone.
 */
#include "screens/buttonkit/SceneObjectAnimation.h"

#include <any>

#include <gtest/gtest.h>

#include "engine/anim/PathTween.h"
#include "engine/anim/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/core/ServicesTestBed.h"

namespace {

using engine::Ease;
using engine::Vector3;
using servicestest::ServicesTestBed;

// Notes the named calls the path tweens send to it.
class Listener : public engine::Component {
  public:
    // Keeps the names in the order they arrive, repeats included, so comparing the whole list also
    // shows that a completion came just once.
    std::vector<std::string> calls;
    // Holds the argument of the latest call only.
    std::any lastArgument;
    // Accepts every name, so a message sent under a wrong name is recorded and shows up in the
    // comparison.
    bool OnMessage(std::string_view name, const std::any& argument) override {
        calls.emplace_back(name);
        lastArgument = argument;
        return true;
    }
};

class SceneObjectAnimationTest : public ::testing::Test {
  protected:
    // Names need not be unique, so tests keep the returned reference and seldom search by name.
    engine::GameObject& Make(const std::string& name) { return bed.engine.CreateObject(name); }
    ServicesTestBed bed;
};

TEST_F(SceneObjectAnimationTest, MoveInWorldPathStartsOnTheFirstPointAndCallsItsCompletionByName) {
    engine::GameObject& mover = Make("Mover");
    // Starts away from the path, so that the jump to the first point can be seen. That jump is
    // checked before any frame has run.
    mover.transform().SetPosition({9, 9, 0});
    auto& listener = mover.AddComponent<Listener>();
    // A path of one point has no distance to cover but must still complete. With no name or
    // receiver given, the default name goes to the mover itself.
    SceneObjectAnimation::MoveInWorldPath(mover, {{1, 2, 0}}, 10, Ease::Linear);
    EXPECT_EQ(mover.transform().position(), (Vector3{1, 2, 0}));
    bed.RunFor(0.5f);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"OnCompleteMoveInWorldPath"});

    // An empty path has no first point to jump to, so the mover must stay where it was.
    SceneObjectAnimation::MoveInWorldPath(mover, {}, 10, Ease::Linear);
    EXPECT_EQ(mover.transform().position(), (Vector3{1, 2, 0}));
}

TEST_F(SceneObjectAnimationTest, MoveInWorldPathWithItsOwnCompletionHandsOverTheParameter) {
    engine::GameObject& mover = Make("Mover");
    engine::GameObject& receiver = Make("Receiver");
    auto& listener = receiver.AddComponent<Listener>();
    // The number 4 is a speed here: one unit of path takes 0.25 s, well within the wait. The
    // parameter 7 is carried along and handed to the receiver with the call.
    SceneObjectAnimation::MoveInWorldPath(mover, {{0, 0, 0}, {1, 0, 0}}, 4, Ease::OutQuad, "Arrived", 7,
                                          &receiver);
    bed.RunFor(0.5f);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"Arrived"});
    // The cast needs the exact stored type, so it throws unless the parameter arrives as an int.
    EXPECT_EQ(std::any_cast<int>(listener.lastArgument), 7);
    EXPECT_NEAR(mover.transform().position().x, 1, 1e-4f);
}

TEST_F(SceneObjectAnimationTest, MoveInPathReplacesTheRunningPathTweenAndTakesTimeNotSpeed) {
    engine::GameObject& mover = Make("Mover");
    // Ten seconds for this path, so it is still running when the second one starts.
    SceneObjectAnimation::MoveInPath(mover, {{0, 0, 0}, {5, 0, 0}}, 10, Ease::Linear);
    bed.RunFor(0.2f);
    // Covers 2 units in 0.5 s. Were the number a speed, the path would need 4 s and the mover
    // would be far from its end after 0.6 s.
    SceneObjectAnimation::MoveInPath(mover, {{0, 0, 0}, {0, 2, 0}}, 0.5f, Ease::Linear);
    bed.RunFor(0.6f);
    EXPECT_FALSE(engine::PathTween::IsRunning(mover));
    EXPECT_NEAR(mover.transform().localPosition().y, 2, 1e-4f);
    // An x of 0 shows that the first path no longer pulls on the mover.
    EXPECT_NEAR(mover.transform().localPosition().x, 0, 1e-4f);
}

// The delayed path moves wait before they start; the named ones send their calls by name.
TEST_F(SceneObjectAnimationTest, DelayedAndNamedPathMovesWaitThenReachTheirEnds) {
    engine::GameObject& delayed = Make("Delayed");
    engine::GameObject& delayedWorld = Make("DelayedWorld");
    engine::GameObject& updating = Make("Updating");
    engine::GameObject& completing = Make("Completing");
    auto& updates = updating.AddComponent<Listener>();
    engine::GameObject& receiver = Make("Receiver");
    auto& completions = receiver.AddComponent<Listener>();
    // The duration comes before the delay: this move waits 0.5 s and then runs for 0.3 s, ending
    // at 0.8 s.
    SceneObjectAnimation::MoveInPath(delayed, {{0, 0, 0}, {0, 3, 0}}, 0.3f, 0.5f, Ease::Linear);
    // The world version takes a speed, then the delay. One unit at speed 10 takes 0.1 s, so it
    // ends at about 0.6 s.
    SceneObjectAnimation::MoveInWorldPath(delayedWorld, {{1, 0, 0}, {2, 0, 0}}, 10, 0.5f, Ease::Linear);
    // The name given here is called while the object moves, on the moving object itself. In the
    // next call the name is for the completion and goes to the receiver.
    SceneObjectAnimation::MoveInPath(updating, {{0, 0, 0}, {1, 0, 0}}, 0.3f, 0, "Moving", Ease::Linear);
    SceneObjectAnimation::MoveInPath(completing, {{0, 0, 0}, {1, 0, 0}}, 0.3f, Ease::Linear, "Done",
                                     &receiver);
    // At 0.4 s both delayed moves are still waiting. By 1.2 s all four have ended.
    bed.RunFor(0.4f);
    EXPECT_NEAR(delayed.transform().localPosition().y, 0, 1e-4f);
    EXPECT_NE(delayedWorld.transform().position().x, 2);
    bed.RunFor(0.8f);
    EXPECT_NEAR(delayed.transform().localPosition().y, 3, 1e-4f);
    EXPECT_NEAR(delayedWorld.transform().position().x, 2, 1e-4f);
    EXPECT_FALSE(updates.calls.empty());
    EXPECT_EQ(updates.calls.front(), "Moving");
    EXPECT_EQ(completions.calls, std::vector<std::string>{"Done"});
}

// Both shakes stop a running path tween and clear the rotation; the completing one says when it ends.
TEST_F(SceneObjectAnimationTest, SharkingStopsARunningPathTweenAndClearsTheRotation) {
    // Both helpers have the same signature, so one loop tests them through function pointers, with
    // a fresh object for each round.
    for (const auto shake : {&SceneObjectAnimation::Sharking, &SceneObjectAnimation::SharkingContinue}) {
        engine::GameObject& shaker = Make("Shaker");
        // The tilt of 30 degrees must end at 0, so a shake doesn't give back the rotation that the
        // object had before.
        shaker.transform().SetLocalEulerAngles({0, 0, 30});
        SceneObjectAnimation::MoveWithGlidex(shaker, {3, 0, 0}, 2, Ease::Linear);
        shake(shaker, 10, 0.3f);
        bed.Step();
        EXPECT_NE(shaker.transform().localEulerAngles().z, 0);
        bed.RunFor(0.5f);
        EXPECT_FALSE(engine::PathTween::IsRunning(shaker));
        EXPECT_EQ(shaker.transform().localEulerAngles().z, 0);
        // Half a second of the glide would have carried the object well past 0.2, so a small x
        // shows that the glide was stopped and not just paused.
        EXPECT_LT(shaker.transform().localPosition().x, 0.2f);
    }

    engine::GameObject& completing = Make("Shaker");
    auto& listener = completing.AddComponent<Listener>();
    SceneObjectAnimation::SharkingWithComplete(completing, 10, 0.2f);
    bed.RunFor(0.3f);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"OnCompleteSharking"});
}

TEST_F(SceneObjectAnimationTest, DoBounceCollectLeavesABusyObjectAloneAndOtherwiseSettlesOnItsScale) {
    engine::GameObject& coin = Make("Coin");
    // A scale other than 1 shows that the bounce settles on the scale it is given.
    const Vector3 original{2, 2, 1};
    coin.transform().SetLocalScale(original);
    // Makes the coin busy, so the first bounce is refused along with its completion.
    engine::Tween::MoveLocalY(coin, 5, 0.5f);
    int done = 0;
    SceneObjectAnimation::DoBounceCollect(coin, original, [&done] { ++done; });
    bed.RunFor(1.5f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(coin.transform().localScale(), original);

    // Undoes the height left by the finished move, so that the bounce starts and ends at 0.
    coin.transform().SetLocalPosition(
        {coin.transform().localPosition().x, 0, coin.transform().localPosition().z});
    SceneObjectAnimation::DoBounceCollect(coin, original, [&done] { ++done; });
    bed.RunFor(0.06f);
    // The coin is squashed in height at first, before it springs back.
    EXPECT_LT(coin.transform().localScale().y, original.y);
    bed.RunFor(1.5f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(coin.transform().localScale().x, original.x, 1e-4f);
    EXPECT_NEAR(coin.transform().localPosition().y, 0, 1e-4f);
}

TEST_F(SceneObjectAnimationTest, TweenHelpersReachTheirEndsWithOrWithoutACompletion) {
    engine::GameObject& canvas = engine::CreateCanvas(bed.engine);
    engine::RectTransform& rect = engine::CreateUiObject(canvas, "Panel");
    engine::GameObject& box = Make("Box");
    int completions = 0;
    const auto count = [&completions] { ++completions; };
    SceneObjectAnimation::MoveTo(rect, {40, -20}, 0.3f, Ease::OutQuad, count);
    // A null completion is allowed: the box still reaches its scale and nothing is called.
    SceneObjectAnimation::ScaleTo(box, {2, 3, 1}, 0.3f, Ease::InOutSine, nullptr);
    // The box is scaled, moved and turned at the same time. These tweens must not cancel one
    // another, as its scale and angle are both checked at the end.
    SceneObjectAnimation::MoveToLocal(box, {1, 1, 0}, 0.3f, Ease::Linear, count);
    SceneObjectAnimation::RotateZ(box, 90, 0.3f, Ease::Linear);
    engine::GameObject& dial = Make("Dial");
    SceneObjectAnimation::RotateLocalZ(dial, {0, 0, 45}, 0.3f, Ease::Linear);
    SceneObjectAnimation::AnimateMoveAgainstBlock(Make("Block"), {1.2f, 1.2f, 1}, {1, 1, 1}, count);
    engine::GameObject& flier = Make("Flier");
    engine::GameObject& walker = Make("Walker");
    engine::RectTransform& label = engine::CreateUiObject(canvas, "Label");
    SceneObjectAnimation::MoveTo(flier, {1, 2, 0}, 0.3f, Ease::Linear, count);
    SceneObjectAnimation::MoveInLocal(walker, {3, 0, 0}, 0.3f, Ease::Linear, count);
    SceneObjectAnimation::MoveToLocal(label, {10, 20}, 0.3f, Ease::Linear, count);
    bed.RunFor(1.2f);
    // Six of the calls above were given the counter, and each must call it exactly once.
    EXPECT_EQ(completions, 6);
    EXPECT_EQ(flier.transform().position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(walker.transform().localPosition(), (Vector3{3, 0, 0}));
    EXPECT_EQ(label.transform().localPosition(), (Vector3{10, 20, 0}));
    EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{40, -20}));
    EXPECT_EQ(box.transform().localScale(), (Vector3{2, 3, 1}));
    EXPECT_NEAR(box.transform().localEulerAngles().z, 90, 1e-3f);
    EXPECT_NEAR(dial.transform().localEulerAngles().z, 45, 1e-3f);
}

TEST_F(SceneObjectAnimationTest, PingPongsAndPulsesKeepGoing) {
    engine::GameObject& bobber = Make("Bobber");
    engine::GameObject& pulse = Make("Pulse");
    int completions = 0;
    // At 0.25 s a swing, three seconds hold about twelve swings. None of them may count as a
    // completion.
    SceneObjectAnimation::MoveToLocalPingPong(bobber, {0, 1, 0}, 0.25f, Ease::Linear,
                                              [&completions] { ++completions; });
    SceneObjectAnimation::Bound(pulse);
    engine::GameObject& swinger = Make("Swinger");
    SceneObjectAnimation::MoveToPingPong(swinger, {0, 1, 0}, 0.25f, Ease::Linear,
                                         [&completions] { ++completions; });
    // Unlike the others this one ends by itself, so its object must be at rest after three
    // seconds.
    SceneObjectAnimation::BoundTop(Make("Top"), {1.3f, 1.3f, 1}, {1, 1, 1});
    bed.RunFor(3);
    EXPECT_TRUE(engine::Tween::IsTweening(bobber));
    EXPECT_TRUE(engine::Tween::IsTweening(pulse));
    EXPECT_TRUE(engine::Tween::IsTweening(swinger));
    EXPECT_FALSE(engine::Tween::IsTweening(*bed.engine.Find("Top")));
    EXPECT_EQ(completions, 0);
}

}  // namespace
