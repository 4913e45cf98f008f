/*
 * Checks moves and shakes described by tables of named arguments, along with the curve that paths
 * follow. Tweens are started on a mover, the runner advances frames of 0.01 s, and completions
 * arrive as messages at a recording component, on the mover itself or on a named target. Since 100
 * frames make one second, the step counts give both the position expected midway and the exact
 * frame of completion. Path tweens are kept apart from the interface tweens of Tween, and the
 * tests hold that separation in both directions.
 */
#include "engine/anim/PathTween.h"

#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/PathCurve.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"

using namespace engine;

namespace {

// Keeps the argument as std::any, so a test can check its type as well as its value: any_cast
// throws if the type differs.
class Receiver : public Component {
  public:
    struct Received {
        std::string name;
        std::any argument;
        double time;
    };
    std::vector<Received> received;
    bool OnMessage(std::string_view name, const std::any& argument) override {
        received.push_back({std::string(name), argument, engine().time().time});
        return true;
    }
    int Count(std::string_view name) const {
        int count = 0;
        for (const Received& r : received) count += r.name == name;
        return count;
    }
};

class PathTweenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    Engine engine;
    HeadlessRunner runner{engine, 0.01f};
    GameObject& mover = engine.CreateObject("Mover");
};

// The straight pieces measure 4 + 3 + 4.47, and a curve through the same points cannot be shorter.
// The even pace means that equal steps of the parameter cover nearly equal distances, here within
// 5 percent, however far apart the points lie.
TEST(PathCurve, PassesThroughEveryPointAtAnEvenPace) {
    PathCurve curve({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 2}});
    EXPECT_EQ(curve.PointAt(0), (Vector3{0, 0, 0}));
    EXPECT_EQ(curve.PointAt(1), (Vector3{0, 3, 2}));
    EXPECT_GT(curve.length(), 4 + 3 + Vector3::Distance({4, 3, 0}, {0, 3, 2}) - 1e-3f);
    float closest = 1e9f;
    // At an even pace a thousand steps over about 11.5 units lie some 0.012 apart, so a curve that
    // really passes through the corner has a sample well within 0.02 of it.
    for (int i = 0; i <= 1000; ++i)
        closest = std::min(closest, Vector3::Distance(curve.PointAt(i / 1000.0f), {4, 3, 0}));
    EXPECT_LT(closest, 0.02f);
    const float step = Vector3::Distance(curve.PointAt(0.10f), curve.PointAt(0.11f));
    EXPECT_NEAR(Vector3::Distance(curve.PointAt(0.70f), curve.PointAt(0.71f)), step, step * 0.05f);

    // A single point has no length to divide by, and must still give that point for any parameter.
    PathCurve single({{2, 2, 0}});
    EXPECT_EQ(single.length(), 0);
    EXPECT_EQ(single.PointAt(0.5f), (Vector3{2, 2, 0}));
}

TEST_F(PathTweenTest, PathMoveEndsOnTheLastPointAndSendsItsCompletionToTheTarget) {
    auto& listener = engine.CreateObject("Listener").AddComponent<Receiver>();
    std::vector<Vector3> path{{0, 0, 0}, {2, 2, 0}, {4, 0, 0}};
    // With "movetopath" off the path is taken as given, without a leading piece from the mover's
    // position. The completion goes to the listener instead of the mover and carries the int 42.
    PathTween::MoveTo(mover, {{"path", path},
                              {"time", 2.0f},
                              {"movetopath", false},
                              {"easeType", "easeInOutSine"},
                              {"oncomplete", std::string("OnCompleteMoveInWorldPath")},
                              {"oncompletetarget", &listener.gameObject()},
                              {"oncompleteparams", 42}});
    EXPECT_TRUE(PathTween::IsRunning(mover));
    EXPECT_FALSE(Tween::IsTweening(mover)) << "path tweens are apart from interface tweens";
    // At half time the in-out ease also stands at one half, which on this symmetric path is the
    // middle point.
    runner.Step(100);
    EXPECT_NEAR(mover.transform().position().x, 2, 0.05f);
    EXPECT_NEAR(mover.transform().position().y, 2, 0.05f);
    // Frame 199 is still short of 2 s, so nothing may have been sent; frame 200 lands on the last
    // point and completes once.
    runner.Step(99);
    EXPECT_TRUE(listener.received.empty());
    runner.Step();
    EXPECT_EQ(mover.transform().position(), (Vector3{4, 0, 0}));
    ASSERT_EQ(listener.received.size(), 1u);
    EXPECT_EQ(listener.received[0].name, "OnCompleteMoveInWorldPath");
    EXPECT_EQ(std::any_cast<int>(listener.received[0].argument), 42);
    runner.Step(50);
    EXPECT_EQ(listener.received.size(), 1u);
    EXPECT_FALSE(PathTween::IsRunning(mover));
}

TEST_F(PathTweenTest, SpeedSetsTheDurationFromTheLengthAndMovingToThePathStartsFromHere) {
    auto& own = mover.AddComponent<Receiver>();
    mover.transform().SetLocalPosition({-3, 0, 0});
    // From (-3, 0) through (0, 0) to (3, 0): 6 units at 3 per second.
    PathTween::MoveTo(mover, {{"path", std::vector<Vector3>{{0, 0, 0}, {3, 0, 0}}},
                              {"speed", 3.0f},
                              {"oncomplete", std::string("Arrived")}});
    // The piece from the current position counts towards the length. Without it the path would be
    // 3 units and take one second, and the mover would stand at x = 3 here instead of 0.
    runner.Step(100);
    EXPECT_NEAR(mover.transform().position().x, 0, 0.05f);
    runner.Step(100);
    EXPECT_EQ(own.Count("Arrived"), 1);
    EXPECT_EQ(mover.transform().position(), (Vector3{3, 0, 0}));
}

TEST_F(PathTweenTest, LocalMoveToAPointUsesTheParentsSpaceAfterItsDelay) {
    GameObject& parent = engine.CreateObject("Parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& child = parent.CreateChild("Child");
    // The time is a double and the delay a float, and both must be read. The delay uses the first
    // 50 frames and the move the next 50; had the time been ignored for the default of one second,
    // the child would not have arrived.
    PathTween::MoveTo(child,
                      {{"position", Vector3{1, 1, 0}}, {"time", 0.5}, {"delay", 0.5f}, {"islocal", true}});
    runner.Step(50);
    EXPECT_EQ(child.transform().localPosition(), (Vector3{0, 0, 0}));
    runner.Step(50);
    EXPECT_EQ(child.transform().localPosition(), (Vector3{1, 1, 0}));
    // The parent's scale and offset give 10 + 2 * 1 = 12 and 2 * 1 = 2.
    EXPECT_EQ(child.transform().position(), (Vector3{12, 2, 0}));
}

TEST_F(PathTweenTest, StopAndFindEndPathTweensWithoutCompletions) {
    auto& own = mover.AddComponent<Receiver>();
    PathTween::MoveTo(mover, {{"position", Vector3{5, 0, 0}}, {"oncomplete", std::string("Done")}});
    PathTween::ShakeRotation(mover, {{"z", 10.0f}, {"oncomplete", std::string("Done")}});
    Tween::Scale(mover, Vector3{2, 2, 2}, 0.5f);
    runner.Step(10);
    TweenHandle first = PathTween::Find(mover);
    ASSERT_TRUE(first.IsRunning());
    // Two path tweens run on the mover, and Find hands out one of them. Cancelling it must leave
    // the other running; Stop then ends what remains.
    first.Cancel();
    EXPECT_TRUE(PathTween::IsRunning(mover));
    PathTween::Stop(mover);
    EXPECT_FALSE(PathTween::IsRunning(mover));
    EXPECT_FALSE(PathTween::Find(mover).IsRunning());
    EXPECT_TRUE(Tween::IsTweening(mover)) << "stopping path tweens leaves interface tweens alone";
    // Two seconds outlast the move's default of one second, so a completion that survived the stop
    // would have shown up.
    runner.Step(200);
    EXPECT_EQ(own.Count("Done"), 0);
}

TEST_F(PathTweenTest, RotationShakeFadesAndLeavesTheRotationAsItWas) {
    auto& own = mover.AddComponent<Receiver>();
    mover.transform().SetLocalEulerAngles({0, 0, 15});
    PathTween::ShakeRotation(
        mover, {{"z", 20.0f}, {"time", 0.5f}, {"oncomplete", std::string("OnCompleteSharking")}});
    // The bound on the angle would also hold if the shake did nothing, so movement is checked
    // separately.
    bool moved = false;
    for (int i = 0; i < 49; ++i) {
        runner.Step();
        float z = mover.transform().localEulerAngles().z;
        // The angle may swing between -5 and 35, so this relies on it being reported without
        // wrapping: -5 read back as 355 would break the bound.
        EXPECT_LE(std::abs(z - 15), 20.0f);
        moved = moved || z != 15;
    }
    EXPECT_TRUE(moved);
    // Frame 50 ends the shake, and the starting angle must return exactly, not just nearly.
    runner.Step();
    EXPECT_EQ(mover.transform().localEulerAngles(), (Vector3{0, 0, 15}));
    EXPECT_EQ(own.Count("OnCompleteSharking"), 1);
}

TEST_F(PathTweenTest, BadArgumentTablesAreReportedAndMoveNothing) {
    // With neither a path nor a position, or with an empty path, the returned handle is one that
    // is not running.
    EXPECT_FALSE(PathTween::MoveTo(mover, {{"time", 1.0f}}).IsRunning());
    EXPECT_FALSE(PathTween::MoveTo(mover, {{"path", std::vector<Vector3>{}}}).IsRunning());
    EXPECT_TRUE(Log::Contains("needs a \"path\""));
    // Cleared so that the checks below see only what the next call reports.
    Log::ClearCapture();
    // A wrongly typed time falls back to one second; an unknown ease to linear.
    PathTween::MoveTo(
        mover, {{"position", Vector3{1, 0, 0}}, {"time", std::string("fast")}, {"easetype", "wobbly"}});
    EXPECT_TRUE(Log::Contains("'time'"));
    EXPECT_TRUE(Log::Contains("wobbly"));
    // Half of the fallback second at a linear pace covers half of the one unit.
    runner.Step(50);
    EXPECT_NEAR(mover.transform().position().x, 0.5f, 1e-3f);
}

}  // namespace
