// The running program: the engine, the window (none when headless), the renderer (offscreen
// software drawing when headless, so screenshots work in tests), input, camera and interface, and
// the frame systems that tie them to the engine's frame.
//
//   Application app({.headless = true, .width = 540, .height = 960});
//   app.engine().scenes().LoadScene("Demo");
//   app.Step(2);
//   app.injector().PressCanvas({540, 960});
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class MainThreadQueue;
class Preferences;
class Renderer;
class Window;

struct ApplicationConfig {
    bool headless = true;
    // The window's size in screen points, or the offscreen picture's size in pixels.
    int width = 540;
    int height = 960;
    std::string title = "Spotwell";
    // Drained at the start of every frame, when given.
    MainThreadQueue* mainThreadQueue = nullptr;
    // Flushed at the end of every frame and at exit, when given.
    Preferences* preferences = nullptr;
};

class Application {
  public:
    static constexpr float kFixedStep = 1.0f / 60.0f;
    static constexpr int kFramesPerSecond = 60;

    explicit Application(ApplicationConfig config = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    Engine& engine() { return engine_; }
    Input& input() { return input_; }
    InputInjector& injector() { return injector_; }
    Camera& camera() { return camera_; }
    UiSystem& ui() { return *ui_; }
    // None when no renderer could be made.
    Renderer* renderer() { return renderer_.get(); }
    // None when headless.
    Window* window() { return window_.get(); }

    void SetMainThreadQueue(MainThreadQueue* queue);

    // Fixed steps of 1/60 s; tests inject input between them. A step lasts 1/60 s of real time
    // while outside work is under way (see FrameSystem::AwaitsOutsideWork), else no longer than it takes.
    void Step(int frames = 1);
    // Opens options.scene when it is registered. Headless: runs --frames N fixed steps (1 when 0)
    // and returns 0. Windowed: real time until the window closes, the game quits or N frames ran.
    int Run(const LaunchOptions& options);
    // Headless: a new picture size (the canvas follows its aspect).
    void ResizeOffscreen(int width, int height);
    bool SaveScreenshot(const std::string& path);

  private:
    class PlatformFrame;
    void RunWindowed(long maxFrames);
    bool IdleAfterFrame() const;
    std::chrono::steady_clock::duration SleepUntilEventOrTimer(std::chrono::steady_clock::time_point until);
    void PollWindowEvents();
    void FlushPreferences();

    ApplicationConfig config_;
    Engine engine_;
    Input input_;
    Camera camera_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    SpriteLibrary sprites_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<PlatformFrame> platform_;
    InputInjector injector_;
};

}  // namespace engine
