// Frame input: one-frame down and up flags, the first touch as the primary pointer, touch
// movement, keys and the event order the interface routes.
#include "engine/input/Input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputInjector.h"

namespace engine {
namespace {

// Events reach the input in two steps: the injector queues them, and NewFrame turns the queue into
// the state the getters report for that frame.
class InputTest : public ::testing::Test {
  protected:
    Input input;
    // Members are constructed in declaration order, so input must stay above inject, whose
    // constructor receives it.
    InputInjector inject{input};
};

// Down and up are edges that last a single frame, while held is a level that spans them. Frame 1
// reports down and held, frame 2 just held, frame 3 up without held, and frame 4 nothing.
TEST_F(InputTest, PressAndReleaseHoldForExactlyOneFrame) {
    inject.Press({10, 20});
    input.NewFrame();
    EXPECT_TRUE(input.primaryDown());
    EXPECT_TRUE(input.primaryHeld());
    EXPECT_EQ(input.primaryPosition(), (Vector2{10, 20}));
    input.NewFrame();
    EXPECT_FALSE(input.primaryDown());
    EXPECT_TRUE(input.primaryHeld());
    inject.Release({30, 40});
    input.NewFrame();
    EXPECT_TRUE(input.primaryUp());
    EXPECT_FALSE(input.primaryHeld());
    EXPECT_EQ(input.primaryPosition(), (Vector2{30, 40}));
    input.NewFrame();
    EXPECT_FALSE(input.primaryUp());
    // No event was queued before this frame, so hadEvents falls back to false.
    EXPECT_FALSE(input.hadEvents());
}

// Press and release are queued before the same NewFrame. Both edges must survive, or a tap shorter
// than a frame would be lost.
TEST_F(InputTest, QuickTapInOneFrameIsBothDownAndUp) {
    inject.Press({5, 5});
    inject.Release({5, 5});
    input.NewFrame();
    EXPECT_TRUE(input.primaryDown());
    EXPECT_TRUE(input.primaryUp());
    // The pointer first moves to the press point, then goes down and up there.
    ASSERT_EQ(input.pointerEvents().size(), 3u);
    EXPECT_EQ(input.pointerEvents()[0].type, PointerEvent::Type::Move);
    EXPECT_EQ(input.pointerEvents()[1].type, PointerEvent::Type::Down);
    EXPECT_EQ(input.pointerEvents()[2].type, PointerEvent::Type::Up);
}

// Finger 7 lands first and drives the primary pointer, while finger 8 never raises primary down or
// up.
TEST_F(InputTest, FirstTouchIsThePrimaryPointerAndTouchesTrackMovement) {
    inject.TouchDown(7, {100, 100});
    input.NewFrame();
    EXPECT_TRUE(input.primaryDown());
    inject.TouchDown(8, {300, 100});
    inject.TouchMove(7, {110, 105});
    input.NewFrame();
    EXPECT_FALSE(input.primaryDown());
    ASSERT_EQ(input.touchCount(), 2);
    // GetTouch takes a position in the touch list, not the finger's id: index 0 is finger 7 and
    // index 1 is finger 8. The delta is measured from the last frame, (110, 105) minus (100, 100),
    // which gives (10, 5).
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{10, 5}));
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(input.primaryPosition(), (Vector2{110, 105}));
    inject.TouchUp(8, {300, 100});
    input.NewFrame();
    EXPECT_FALSE(input.primaryUp());
    inject.TouchUp(7, {110, 105});
    input.NewFrame();
    EXPECT_TRUE(input.primaryUp());
    // An ended touch leaves the list by the frame after its release.
    input.NewFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

// KeyPress is a press and release in one frame, so Back reports down but is not held. H stays held
// because it is never released. The wheel steps add up to 1 + 0.5 = 1.5 and start again from zero
// in the next frame.
TEST_F(InputTest, KeysGoDownOnceAndWheelSums) {
    inject.KeyPress(KeyCode::Back);
    inject.KeyDown(KeyCode::H);
    inject.Wheel(1, {0, 0});
    inject.Wheel(0.5f, {0, 0});
    input.NewFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Back));
    EXPECT_FALSE(input.GetKey(KeyCode::Back));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::H));
    EXPECT_EQ(input.mouseScrollDelta(), 1.5f);
    input.NewFrame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::H));
    EXPECT_TRUE(input.GetKey(KeyCode::H));
    EXPECT_EQ(input.mouseScrollDelta(), 0);
}

TEST_F(InputTest, EscapeAndTheMouseBackButtonAreTheBackKey) {
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    input.QueueSdlEvent(escape, 1, {540, 960});
    input.NewFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Back));
    escape.type = SDL_KEYUP;
    // Escape is released first, so the new Back press in this frame comes from the mouse's side
    // button.
    input.QueueSdlEvent(escape, 1, {540, 960});
    SDL_Event mouseBack{};
    mouseBack.type = SDL_MOUSEBUTTONDOWN;
    mouseBack.button.button = SDL_BUTTON_X1;
    input.QueueSdlEvent(mouseBack, 1, {540, 960});
    input.NewFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Back));
    EXPECT_FALSE(input.GetMouseButtonDown(PointerButton::Left));
}

}  // namespace
}  // namespace engine
