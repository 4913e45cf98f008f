#include "engine/app/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Log.h"
#include "engine/io/MainThreadQueue.h"
#include "engine/io/Preferences.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingPlatformServices.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/WindowRendererChoice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace engine {

// First in the frame: window events and queued input take effect, worker results are handed
// over, and the camera follows the output's size; last in the frame, preferences are written.
class Application::PlatformFrame : public FrameSystem {
  public:
    explicit PlatformFrame(Application& app) : app_(app) {}

    void BeginFrame() override {
        app_.PollWindowEvents();
        app_.input_.NewFrame();
        if (app_.window_ && app_.input_.GetKeyDown(KeyCode::F11)) {
            app_.window_->ToggleFullscreen();
            // The window's old pixels are gone or stretched: the next frame is drawn whole.
            if (app_.renderer_) app_.renderer_->MarkDirty();
        }
        if (app_.renderer_)
            app_.camera_.SetPixelSize(app_.renderer_->outputWidth(), app_.renderer_->outputHeight());
        if (app_.config_.mainThreadQueue) app_.config_.mainThreadQueue->Drain();
    }

    void EndFrame() override { app_.FlushPreferences(); }

  private:
    Application& app_;
};

namespace {

// The canvas point (canvas units from its lower-left corner) as a screen point.
Vector2 CanvasPointToScreen(const Engine& engine, const Camera& camera, Vector2 canvasPoint) {
    std::vector<Canvas*> canvases = FindCanvases(engine);
    if (canvases.empty()) return canvasPoint;
    Vector2 world = canvases.front()->CanvasToWorld(canvasPoint);
    return camera.WorldToScreenPoint(Vector3(world)).XY();
}

}  // namespace

Application::Application(ApplicationConfig config)
    : config_(std::move(config)),
      injector_(input_, [this](Vector2 canvas) { return CanvasPointToScreen(engine_, camera_, canvas); }) {
    // The newest application is the running game; each part clears itself when it ends.
    Engine::SetCurrent(&engine_);
    Input::SetCurrent(&input_);
    Camera::SetMain(&camera_);
    IMG_Init(IMG_INIT_PNG);
    if (config_.headless) {
        // Headless runs record what would sound, open or ask instead of doing it.
        PlatformServices::Install(engine_, std::make_unique<RecordingPlatformServices>(engine_));
        AudioSystem::Install(engine_, std::make_unique<RecordingAudioBackend>(engine_.time()));
        renderer_ = Renderer::Offscreen(config_.width, config_.height);
    } else {
        // The probe's child starts a video system of its own, so it runs before ours does.
        const WindowRendererChoice choice = ChooseWindowRendererHere();
        window_ = std::make_unique<Window>(config_.title, config_.width, config_.height);
        if (window_->valid()) renderer_ = Renderer::ForWindow(window_->sdl(), choice);
    }
    if (renderer_) {
        camera_.SetPixelSize(renderer_->outputWidth(), renderer_->outputHeight());
    } else {
        camera_.SetPixelSize(config_.width, config_.height);
    }
    ui_ = std::make_unique<UiSystem>(engine_, input_, camera_, renderer_.get());
    UiSystem::SetCurrent(ui_.get());
    SetMainThreadQueue(config_.mainThreadQueue);
    platform_ = std::make_unique<PlatformFrame>(*this);
    engine_.AddSystem(*platform_);
    engine_.AddSystem(*ui_);
}

Application::~Application() {
    SetMainThreadQueue(nullptr);
    FlushPreferences();
    engine_.RemoveSystem(*ui_);
    engine_.RemoveSystem(*platform_);
    // Scene objects hold textures; they go before the renderer does.
    sprites_.Clear();
}

void Application::SetMainThreadQueue(MainThreadQueue* queue) {
    if (config_.mainThreadQueue && config_.mainThreadQueue != queue)
        config_.mainThreadQueue->SetWake(nullptr);
    config_.mainThreadQueue = queue;
    if (!queue || !window_) return;
    // A window's loop may sleep in the event queue while idle: work handed over wakes it.
    queue->SetWake([] {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    });
}

void Application::FlushPreferences() {
    if (config_.preferences) config_.preferences->FlushIfDirty();
}

// Frames run back to back, except that a frame with outside work under way (a download, a
// bundle opening on a worker) takes its full 1/60 s of real time: otherwise a headless run of N
// frames could end before any of that work had a chance to finish.
void Application::Step(int frames) {
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFixedStep));
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) {
        const auto frameEnd = Clock::now() + step;
        engine_.Frame(kFixedStep);
        if (engine_.AwaitsOutsideWork()) std::this_thread::sleep_until(frameEnd);
    }
}

int Application::Run(const LaunchOptions& options) {
    if (!options.scene.empty()) {
        if (!engine_.scenes().Has(options.scene)) {
            Log::Error("There is no scene named '" + options.scene + "'.");
            return 2;
        }
        engine_.scenes().LoadScene(options.scene);
    }
    if (config_.headless) {
        Step(static_cast<int>(options.frames > 0 ? options.frames : 1));
    } else {
        RunWindowed(options.frames);
    }
    FlushPreferences();
    if (!options.screenshot.empty() && !SaveScreenshot(options.screenshot)) return 1;
    return 0;
}

void Application::PollWindowEvents() {
    if (!window_) return;
    float pixelsPerPoint = 1;
    if (renderer_ && window_->width() > 0)
        pixelsPerPoint = static_cast<float>(renderer_->outputWidth()) / window_->width();
    Vector2 output{static_cast<float>(camera_.pixelWidth()), static_cast<float>(camera_.pixelHeight())};
    if (renderer_)
        output = {static_cast<float>(renderer_->outputWidth()),
                  static_cast<float>(renderer_->outputHeight())};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) engine_.Quit();
        if (event.type == SDL_WINDOWEVENT && renderer_) renderer_->MarkDirty();
        if (event.type == SDL_RENDER_TARGETS_RESET && renderer_) renderer_->OnTargetsReset();
        if (event.type == SDL_RENDER_DEVICE_RESET && renderer_) renderer_->OnDeviceReset();
        input_.QueueSdlEvent(event, pixelsPerPoint, output);
    }
}

void Application::RunWindowed(long maxFrames) {
    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kFramesPerSecond));
    // A stall (a debugger, a dragged window) counts as this much time at most; a sleep of our own
    // counts in full, so timers see the time they waited for.
    constexpr float kLongestFrame = 0.25f;
    auto start = Clock::now();
    auto next = start + period;
    Clock::duration slept{};
    for (long frame = 0; !engine_.quitRequested() && (maxFrames <= 0 || frame < maxFrames); ++frame) {
        auto now = Clock::now();
        float busy = std::chrono::duration<float>(now - start - slept).count();
        engine_.Frame(std::min(kLongestFrame, busy) + std::chrono::duration<float>(slept).count());
        start = now;
        slept = {};
        now = Clock::now();
        if (next < now) next = now;
        const bool last = engine_.quitRequested() || (maxFrames > 0 && frame + 1 >= maxFrames);
        if (last) break;
        if (IdleAfterFrame()) {
            // With nothing due, only an event ends the sleep (the hour keeps the wait finite).
            const double seconds = std::min(engine_.SecondsUntilNextChange(), 3600.0);
            const auto timer =
                now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
            slept = SleepUntilEventOrTimer(std::max(next, timer));
            next = Clock::now() + period;
            continue;
        }
        std::this_thread::sleep_until(next);
        next += period;
    }
}

// Nothing drawn, no input and no work under way outside the frame: the next frame would change
// nothing until an event arrives or the engine's next change is due (what moves by itself, a
// tween or a playing video, makes that the next frame).
bool Application::IdleAfterFrame() const {
    // A held pointer or finger may become a long press without a further event.
    return !ui_->lastFrameDrawn() && !input_.hadEvents() && !input_.primaryHeld() &&
           input_.touchCount() == 0 && !engine_.AwaitsOutsideWork();
}

// Waits in the event queue, so a tap is answered at once; work posted to the main thread wakes it
// too (see the queue's wake). Some video drivers end a wait a little early, so it waits again
// until an event comes or the time is up. Returns how long it slept.
std::chrono::steady_clock::duration Application::SleepUntilEventOrTimer(
    std::chrono::steady_clock::time_point until) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (auto now = start; now < until; now = Clock::now()) {
        auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - now);
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<long>(wait.count(), INT32_MAX))) == 1)
            break;
    }
    return Clock::now() - start;
}

void Application::ResizeOffscreen(int width, int height) {
    if (!renderer_ || !config_.headless) return;
    renderer_->ResizeOffscreen(width, height);
    camera_.SetPixelSize(width, height);
}

bool Application::SaveScreenshot(const std::string& path) {
    return renderer_ && renderer_->SaveScreenshot(path);
}

}  // namespace engine
