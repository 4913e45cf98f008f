// A headless interface for tests: engine, input, a 540 x 960 camera and the interface system
// without a renderer, a 1080 x 1920 canvas, fixed 1/60 s steps and injected input.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class InputFrame : public FrameSystem {
  public:
    explicit InputFrame(Input& input) : input_(input) {}
    void BeginFrame() override { input_.NewFrame(); }

  private:
    Input& input_;
};

class UiFixture : public ::testing::Test {
  protected:
    UiFixture() {
        Engine::SetCurrent(&engine);
        Input::SetCurrent(&input);
        Camera::SetMain(&camera);
        UiSystem::SetCurrent(&ui);
        Log::SetEcho(false);
        camera.SetPixelSize(540, 960);
        engine.AddSystem(inputFrame);
        engine.AddSystem(ui);
        canvasObject = &CreateCanvas(engine);
        canvas = canvasObject->GetComponent<Canvas>();
        canvas->Fit(540, 960);
    }
    ~UiFixture() override {
        engine.RemoveSystem(ui);
        engine.RemoveSystem(inputFrame);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60.0f);
    }
    // Canvas units from the lower-left corner; the canvas is 1080 x 1920, the screen 540 x 960.
    static Vector2 Screen(Vector2 canvasPoint) { return canvasPoint / 2; }

    // A press, `moves` frames of movement to `to`, and a release there, a frame each.
    void DragCanvas(Vector2 from, Vector2 to, int moves = 5) {
        inject.PressCanvas(from);
        Step();
        for (int i = 1; i <= moves; ++i) {
            float t = static_cast<float>(i) / moves;
            inject.MoveCanvas(from + (to - from) * t);
            Step();
        }
        inject.ReleaseCanvas(to);
        Step();
    }
    void ClickCanvas(Vector2 at) {
        inject.PressCanvas(at);
        Step();
        inject.ReleaseCanvas(at);
        Step();
    }

    Engine engine;
    Input input;
    Camera camera;
    UiSystem ui{engine, input, camera, nullptr};
    InputFrame inputFrame{input};
    InputInjector inject{input, [](Vector2 canvasPoint) { return Screen(canvasPoint); }};
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine
