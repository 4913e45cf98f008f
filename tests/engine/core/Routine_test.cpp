#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"

using namespace engine;

namespace {

class Host : public Component {
  public:
    std::vector<std::string> steps;
    int64_t frameOf(const std::string& step) const {
        for (const auto& [name, frame] : stamped) {
            if (name == step) return frame;
        }
        return -1;
    }
    std::vector<std::pair<std::string, int64_t>> stamped;

    void Mark(const std::string& step) {
        steps.push_back(step);
        stamped.emplace_back(step, engine().time().frameCount);
    }

    Routine Waits(float seconds) {
        Mark("begin");
        co_await WaitForSeconds(seconds);
        Mark("after-game-wait");
        co_await NextFrame();
        Mark("next-frame");
    }
    Routine RealWait(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        Mark("after-real-wait");
    }
    Routine Child() {
        Mark("child-begin");
        co_await WaitForSeconds(0.1f);
        Mark("child-end");
    }
    Routine Parent() {
        Mark("parent-begin");
        co_await Child();
        Mark("parent-end");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            Mark("tick");
        }
    }
    Routine HidesItselfFirst() {
        gameObject().SetActive(false);
        co_await NextFrame();
        Mark("after-hiding");
    }
    Routine Until(bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        Mark("flag");
    }
    Routine AfterRoutine(RoutineHandle other) {
        co_await other.Wait();
        Mark("after-other");
    }
    Routine SceneDeadline(double deadline) {
        co_await WaitUntilSceneTime(deadline);
        Mark("scene-deadline");
    }

    bool OnMessage(std::string_view name, const std::any&) override {
        if (name != "Ping") return false;
        Mark("ping");
        return true;
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    Engine engine;
    HeadlessRunner runner{engine, 0.1f};
    Host& host = engine.CreateObject("Host").AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceThenResumesWhenGameTimeHasPassed) {
    host.StartCoroutine(host.Waits(0.5f));
    EXPECT_EQ(host.steps, std::vector<std::string>{"begin"});
    runner.Step(4);
    EXPECT_EQ(host.steps.size(), 1u);
    runner.Step(1);
    EXPECT_EQ(host.frameOf("after-game-wait"), 5);
    runner.Step(1);
    EXPECT_EQ(host.frameOf("next-frame"), 6);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealTimeWaits) {
    host.StartCoroutine(host.Waits(0.2f));
    host.StartCoroutine(host.RealWait(0.2f));
    engine.time().timeScale = 0;
    runner.Step(10);
    EXPECT_EQ(host.frameOf("after-game-wait"), -1);
    EXPECT_EQ(host.frameOf("after-real-wait"), 2);
    engine.time().timeScale = 1;
    runner.Step(2);
    EXPECT_EQ(host.frameOf("after-game-wait"), 12);
}

TEST_F(RoutineTest, AwaitedRoutineRunsInsideItsParent) {
    host.StartCoroutine(host.Parent());
    EXPECT_EQ(host.steps, (std::vector<std::string>{"parent-begin", "child-begin"}));
    runner.Step(1);
    EXPECT_EQ(host.steps,
              (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, StopsAndPredicates) {
    bool flag = false;
    RoutineHandle ticking = host.StartCoroutine(host.Forever());
    host.StartCoroutine(host.Until(&flag));
    runner.Step(2);
    EXPECT_TRUE(ticking.IsRunning());
    host.StopCoroutine(ticking);
    EXPECT_FALSE(ticking.IsRunning());
    flag = true;
    runner.Step(3);
    EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "tick"), 2);
    EXPECT_EQ(host.frameOf("flag"), 3);
}

TEST_F(RoutineTest, KeepsRunningWhileDisabledAndEndsWhenDeactivatedOrDestroyed) {
    RoutineHandle handle = host.StartCoroutine(host.Forever());
    host.SetEnabled(false);
    runner.Step(2);
    EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "tick"), 2);
    host.gameObject().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    host.gameObject().SetActive(true);
    host.SetEnabled(true);
    handle = host.StartCoroutine(host.Forever());
    engine.Destroy(host.gameObject());
    runner.Step(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, FailingRoutineIsLoggedAndEnds) {
    RoutineHandle handle = host.StartCoroutine(host.Throws());
    runner.Step(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(Log::Contains("routine failed"));
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsObjectBeforeItsFirstWaitEnds) {
    RoutineHandle handle = host.StartCoroutine(host.HidesItselfFirst());
    EXPECT_FALSE(handle.IsRunning());
    host.gameObject().SetActive(true);
    runner.Step(2);
    EXPECT_EQ(host.frameOf("after-hiding"), -1);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    host.gameObject().SetActive(false);
    EXPECT_FALSE(host.StartCoroutine(host.Forever()).IsRunning());
    EXPECT_TRUE(Log::Contains("inactive"));
}

TEST_F(RoutineTest, DelayedCallsByNameRunOnGameTimeAndCancel) {
    host.Invoke("Ping", 0.25f);
    host.Invoke("Unknown", 0.1f);
    EXPECT_TRUE(host.IsInvoking("Ping"));
    runner.Step(2);
    EXPECT_TRUE(host.steps.empty());
    EXPECT_TRUE(Log::Contains("Unknown"));
    runner.Step(1);
    EXPECT_EQ(host.frameOf("ping"), 3);
    host.Invoke("Ping", 0.1f);
    host.CancelInvoke("Ping");
    runner.Step(3);
    EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "ping"), 1);
}

// What an idle loop may sleep for: the earliest clock wait of a routine (the innermost one of
// nested routines) or delayed call; none at all for a next-frame wait or a condition.
TEST_F(RoutineTest, SecondsUntilTheNextChangeFollowTheEarliestClockWait) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    EXPECT_EQ(engine.SecondsUntilNextChange(), kNever);
    host.StartCoroutine(host.Waits(2));
    host.StartCoroutine(host.RealWait(1.5f));
    host.Invoke("Ping", 0.8f);
    EXPECT_NEAR(engine.SecondsUntilNextChange(), 0.8, 1e-6);
    runner.Step(9);
    EXPECT_NEAR(engine.SecondsUntilNextChange(), 0.6, 1e-6);
    host.StartCoroutine(host.Parent());
    EXPECT_NEAR(engine.SecondsUntilNextChange(), 0.1, 1e-6);
    engine.time().timeScale = 0;
    EXPECT_NEAR(engine.SecondsUntilNextChange(), 0.6, 1e-6) << "only the real-time wait runs on";
    engine.time().timeScale = 1;
    host.StartCoroutine(host.Forever());
    EXPECT_EQ(engine.SecondsUntilNextChange(), 0);
}

// A condition or another routine can be over at any frame: the loop must look every frame.
TEST_F(RoutineTest, AConditionOrAnotherRoutineKeepsFramesRunning) {
    bool flag = false;
    host.StartCoroutine(host.Until(&flag));
    EXPECT_EQ(engine.SecondsUntilNextChange(), 0);
    flag = true;
    runner.Step(1);
    const engine::RoutineHandle other = host.StartCoroutine(host.Waits(2));
    host.StartCoroutine(host.AfterRoutine(other));
    EXPECT_EQ(engine.SecondsUntilNextChange(), 0);
}

// The scene's clock restarts at a scene load while the deadline stays: the wait grows by what had
// run of the old scene, and the loop may sleep until then.
TEST_F(RoutineTest, ASceneTimeWaitIsADeadlineThatASceneLoadPushesBack) {
    engine.scenes().Register("Other", [](Engine&) {});
    engine.DontDestroyOnLoad(host.gameObject());
    runner.Step(10);
    host.StartCoroutine(host.SceneDeadline(engine.time().timeSinceLevelLoad + 1.0));
    EXPECT_NEAR(engine.SecondsUntilNextChange(), 1.0, 1e-6);
    runner.Step(5);
    EXPECT_NEAR(engine.SecondsUntilNextChange(), 0.5, 1e-4);
    engine.scenes().LoadScene("Other");
    runner.Step(1);
    EXPECT_NEAR(engine.SecondsUntilNextChange(), 2.0, 1e-4);
    runner.Step(19);
    EXPECT_EQ(host.frameOf("scene-deadline"), -1);
    runner.Step(1);
    EXPECT_EQ(host.frameOf("scene-deadline"), 36);
}

}  // namespace
