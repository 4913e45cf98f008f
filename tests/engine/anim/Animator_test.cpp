/*
 * Checks clip playback frame by frame on a headless engine: a played clip poses objects found by
 * path from the animator's own object and sends its timed events as messages to a component beside
 * it. The fixture builds a dialog with an "Alert" child, gives the animator an opening and a
 * closing clip, and steps frames of 0.05 s, so frame counts turn directly into clip times. The
 * handler component records what arrives and in which frame, and its callback lets a test act from
 * inside an event. The last test plays a clip by name through the simpler player, without the
 * fixture.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Receives animation events like a dialog's handlers do, noting the frame of each.
class Handlers : public Component {
  public:
    std::vector<std::string> received;
    std::vector<int64_t> frames;
    // Runs after the event is recorded, so the list keeps arrival order even when the callback
    // starts another state or switches the object off.
    std::function<void(std::string_view)> onEvent;
    bool OnMessage(std::string_view name, const std::any&) override {
        received.emplace_back(name);
        frames.push_back(engine().time().frameCount);
        if (onEvent) onEvent(name);
        return true;
    }
};

std::shared_ptr<AnimatorClip> MoveIn() {
    auto clip = std::make_shared<AnimatorClip>("MoveIn");
    // The events are added out of time order (0.5, 0, 0.25) but the tests expect them at 0, 0.25
    // and 0.5, so delivery must follow time and not the order of these calls. No length is set:
    // the clip ends with its last key and event at 0.5 s.
    clip->AddCurve("Alert", AnimatedProperty::LocalScaleX, {{0, 0}, {0.5f, 1}})
        .AddCurve("Alert", AnimatedProperty::LocalScaleY, {{0, 0}, {0.5f, 1}})
        .AddEvent(0.5f, "OnFinishMoveIn")
        .AddEvent(0, "OnStartMoveIn")
        .AddEvent(0.25f, "Halfway");
    return clip;
}

std::shared_ptr<AnimatorClip> MoveOut() {
    auto clip = std::make_shared<AnimatorClip>("MoveOut");
    // Only X is keyed, so tests look at x alone after this clip. It has no event at 0, so its
    // start leaves no mark in the received list.
    clip->AddCurve("Alert", AnimatedProperty::LocalScaleX, {{0, 1}, {0.2f, 0}})
        .AddEvent(0.2f, "OnFinishMoveOut");
    return clip;
}

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The log capture is static and outlives a fixture; a message left by an earlier test
        // could otherwise satisfy a Log::Contains check.
        Log::ClearCapture();
        // Z starts at 1 because neither clip drives it, so a finished MoveIn gives exactly (1, 1,
        // 1).
        body.transform().SetLocalScale({0, 0, 1});
        animator.AddState("MoveIn", MoveIn());
        animator.AddState("MoveOut", MoveOut());
    }
    // Members are built in this order, and those below need the engine first. The references name
    // objects the engine creates, so they must not be used after it is gone.
    Engine engine;
    HeadlessRunner runner{engine, 0.05f};  // 20 frames per second keeps the arithmetic readable
    GameObject& dialog = engine.CreateObject("Dialog");
    // The name matters: the clips' curves find this object by the path "Alert", counted from the
    // dialog that holds the animator.
    GameObject& body = dialog.CreateChild("Alert");
    Animator& animator = dialog.AddComponent<Animator>();
    Handlers& handlers = dialog.AddComponent<Handlers>();
};

// Play is called between frames, so frame 2 already stands at 0.05 s and has passed the event at
// 0. A later event at time t lands in frame 1 + t / 0.05: 0.25 s gives frame 6 and 0.5 s gives
// frame 11.
TEST_F(AnimatorTest, EventsArriveAtTheirTimesAndTheEndEventEndsTheState) {
    runner.Step();  // frame 1
    animator.Play("MoveIn");
    EXPECT_TRUE(animator.isPlaying());
    EXPECT_TRUE(handlers.received.empty()) << "poses and events come in the animation phase";
    runner.Step();  // frame 2: 0.05 s into the clip
    EXPECT_EQ(handlers.received, (std::vector<std::string>{"OnStartMoveIn"}));
    EXPECT_NEAR(body.transform().localScale().x, 0.1f, 1e-4f);
    runner.Step(3);  // frame 5: 0.2 s
    EXPECT_NEAR(body.transform().localScale().x, 0.4f, 1e-4f);
    EXPECT_EQ(handlers.received.size(), 1u);
    runner.Step(5);  // frame 10: 0.45 s
    EXPECT_EQ(handlers.received.size(), 2u);
    runner.Step();  // frame 11: 0.5 s
    EXPECT_EQ(handlers.received, (std::vector<std::string>{"OnStartMoveIn", "Halfway", "OnFinishMoveIn"}));
    EXPECT_EQ(handlers.frames, (std::vector<int64_t>{2, 6, 11}));
    EXPECT_EQ(body.transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_EQ(animator.currentState(), "MoveIn");
    // One more second: a finished state keeps its name but must not send its events again.
    runner.Step(20);
    EXPECT_EQ(handlers.received.size(), 3u);
}

TEST_F(AnimatorTest, ClipStartedByGameCodeInAFrameBeginsAtZeroInThatFrame) {
    struct Opener : Component {
        Animator* animator = nullptr;
        bool done = false;
        void Update() override {
            // Update runs before the animation phase of the same frame, so the clip is posed at 0
            // in frame 1 and is not moved on by that frame's 0.05 s. The flag keeps later frames
            // from starting it over.
            if (!done) animator->Play("MoveIn");
            done = true;
        }
    };
    dialog.AddComponent<Opener>().animator = &animator;
    runner.Step();
    EXPECT_EQ(handlers.received, (std::vector<std::string>{"OnStartMoveIn"}));
    EXPECT_EQ(body.transform().localScale().x, 0);
    runner.Step(10);
    EXPECT_EQ(handlers.frames, (std::vector<int64_t>{1, 6, 11}));
}

TEST_F(AnimatorTest, PlayingAnotherStateMidClipDropsTheRestOfTheFirst) {
    animator.Play("MoveIn");
    // Three frames stop short of Halfway at 0.25 s, so once MoveOut takes over neither Halfway nor
    // OnFinishMoveIn may arrive.
    runner.Step(3);
    animator.Play("MoveOut");
    EXPECT_TRUE(animator.IsPlaying("MoveOut"));
    runner.Step(10);
    EXPECT_EQ(handlers.received, (std::vector<std::string>{"OnStartMoveIn", "OnFinishMoveOut"}));
    EXPECT_EQ(body.transform().localScale().x, 0);
}

TEST_F(AnimatorTest, AnEndEventMayPlayTheNextStateOrSwitchTheObjectOff) {
    // Both calls happen while the animator is still delivering the event. The old state has to be
    // finished with in a way that does not wipe out the MoveOut just started, and the animator
    // must cope with its own object going inactive.
    handlers.onEvent = [&](std::string_view name) {
        if (name == "OnFinishMoveIn") animator.Play("MoveOut");
        if (name == "OnFinishMoveOut") dialog.SetActive(false);
    };
    animator.Play("MoveIn");
    runner.Step(11);  // 0 .. 0.5 s
    EXPECT_TRUE(animator.IsPlaying("MoveOut"));
    runner.Step(5);  // MoveOut's 0 .. 0.2 s
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_EQ(handlers.received,
              (std::vector<std::string>{"OnStartMoveIn", "Halfway", "OnFinishMoveIn", "OnFinishMoveOut"}));
    runner.Step(5);
    // An animator switched off from its own event must not leave the system believing that
    // something still plays.
    EXPECT_FALSE(AnimationSystem::Of(engine).Busy());
}

TEST_F(AnimatorTest, DefaultStatePlaysEachTimeTheAnimatorIsEnabled) {
    animator.SetDefaultState("MoveIn");
    // The fixture's dialog is already active, so it is switched off and on to produce the enabling
    // that starts the default state.
    dialog.SetActive(false);
    dialog.SetActive(true);
    runner.Step(11);
    dialog.SetActive(false);
    dialog.SetActive(true);
    runner.Step(11);
    EXPECT_EQ(std::count(handlers.received.begin(), handlers.received.end(), "OnFinishMoveIn"), 2);
}

TEST_F(AnimatorTest, LoopingClipSendsItsEventsEveryLap) {
    auto pulse = std::make_shared<AnimatorClip>("Pulse");
    // With no curves and its only event at 0.1 s, the clip needs the explicit length to make a lap
    // last 0.2 s.
    pulse->AddEvent(0.1f, "Beat").SetLength(0.2f).SetLoop(true);
    animator.AddState("Pulse", pulse);
    animator.Play("Pulse");
    runner.Step(21);  // 0 .. 1 s: beats at 0.1, 0.3, 0.5, 0.7, 0.9
    EXPECT_EQ(std::count(handlers.received.begin(), handlers.received.end(), "Beat"), 5);
    EXPECT_TRUE(animator.isPlaying());
}

TEST_F(AnimatorTest, UnknownStateIsReportedAndChangesNothing) {
    animator.Play("MoveIn");
    EXPECT_FALSE(animator.Play("FadeOut"));
    EXPECT_TRUE(Log::Contains("FadeOut"));
    EXPECT_TRUE(animator.IsPlaying("MoveIn"));
}

TEST_F(AnimatorTest, ClipsStandStillAtTimeScaleZeroUnlessOnRealTime) {
    animator.Play("MoveIn");
    engine.time().timeScale = 0;
    // A whole second of frames passes without moving the clip. The ten frames on unscaled time
    // then add 0.5 s, just enough to reach the last key.
    runner.Step(20);
    EXPECT_EQ(body.transform().localScale().x, 0);
    animator.useUnscaledTime = true;
    runner.Step(10);
    EXPECT_EQ(body.transform().localScale().x, 1);
}

TEST_F(AnimatorTest, CurvesDrivePositionAnchorsAlphaAndActiveState) {
    auto& rect = body.AddComponent<RectTransform>();
    auto& group = body.AddComponent<CanvasGroup>();
    GameObject& badge = body.CreateChild("Badge");
    auto clip = std::make_shared<AnimatorClip>("Show");
    // The empty path means the animator's own object, here the dialog. The curve for
    // "Missing/Path" finds no object and must not disturb the others.
    clip->AddCurve("Alert", AnimatedProperty::AnchoredPositionY, {{0, -100}, {1, 0}})
        .AddCurve("Alert", AnimatedProperty::Alpha, {{0, 0}, {1, 1}})
        .AddCurve("Alert/Badge", AnimatedProperty::Active, {{0, 0}, {0.5f, 1}, {0.8f, 0}})
        .AddCurve("", AnimatedProperty::LocalRotationZ, {{0, 0}, {1, 90}})
        .AddCurve("Missing/Path", AnimatedProperty::LocalScaleX, {{0, 5}});
    animator.AddState("Show", clip);
    animator.Play("Show");
    runner.Step(9);  // 0.45 s
    EXPECT_NEAR(rect.anchoredPosition().y, -55, 1e-3f);
    EXPECT_NEAR(group.alpha(), 0.45f, 1e-4f);
    // Active keys hold their value instead of blending: a line from 0 to 1 would already stand at
    // 0.9 here, yet the badge stays off until the key at 0.5 s.
    EXPECT_FALSE(badge.activeSelf());
    runner.Step(2);  // 0.55 s
    EXPECT_TRUE(badge.activeSelf());
    runner.Step(9);  // 1 s
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_EQ(rect.anchoredPosition().y, 0);
    EXPECT_EQ(dialog.transform().localEulerAngles().z, 90);
}

// A clone gets the states registered in SetUp but starts idle, so a copied dialog does not animate
// until told to.
TEST_F(AnimatorTest, ClonedObjectsCarryTheirStates) {
    GameObject* copy = engine.Instantiate(dialog);
    ASSERT_NE(copy, nullptr);
    Animator* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->HasState("MoveOut"));
    EXPECT_FALSE(copied->isPlaying());
}

TEST(AnimationPlayer, PlaysAClipByNameUntilItsEnd) {
    Log::SetEcho(false);
    Engine engine;
    HeadlessRunner runner(engine, 0.05f);
    GameObject& prompt = engine.CreateObject("RateSystem");
    auto& player = prompt.AddComponent<AnimationPlayer>();
    auto& handlers = prompt.AddComponent<Handlers>();
    auto slide = std::make_shared<AnimatorClip>("RateSlide_Out");
    slide->AddCurve("", AnimatedProperty::LocalPositionY, {{0, 0}, {0.3f, -30}})
        .AddEvent(0.3f, "CloseRateDialog");
    player.AddClip(slide);

    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.Play("RateSlide_In"));
    EXPECT_TRUE(player.Play("RateSlide_Out"));
    EXPECT_TRUE(player.IsPlaying("RateSlide_Out"));
    runner.Step(5);  // 0.25 s
    EXPECT_TRUE(player.isPlaying());
    // 0.25 s of the 0.3 s slide gives -30 * 0.25 / 0.3 = -25; the sixth frame reaches the end and
    // sends the event.
    EXPECT_NEAR(prompt.transform().localPosition().y, -25, 1e-3f);
    runner.Step();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(prompt.transform().localPosition().y, -30);
    EXPECT_EQ(handlers.received, (std::vector<std::string>{"CloseRateDialog"}));
}

}  // namespace
