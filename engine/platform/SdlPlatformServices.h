// Platform calls made on the desktop through SDL and the desktop's URL handler (xdg-open).
#pragma once

#include <map>
#include <memory>

#include "engine/core/FrameSystem.h"
#include "engine/platform/PlatformServices.h"

struct _SDL_GameController;
struct SDL_Cursor;

namespace engine {

class SdlPlatformServices : public PlatformServices, public FrameSystem {
  public:
    explicit SdlPlatformServices(Engine& engine);
    ~SdlPlatformServices() override;
    SdlPlatformServices(const SdlPlatformServices&) = delete;
    SdlPlatformServices& operator=(const SdlPlatformServices&) = delete;

    // Blocks until the player answers, as a native message box does, then calls `answer`.
    using PlatformServices::OpenUrl;
    using PlatformServices::Vibrate;

    void ShowDialog(const NativeDialog& dialog, DialogAnswer answer) override;
    // Starts xdg-open with the address as its one argument (no shell) and does not wait for it; a
    // thread waits for its exit status, and an error status reaches `failed` at the next frame.
    bool OpenUrl(const std::string& url, OpenFailed failed) override;
    // SDL's clipboard, which needs the video system (a window).
    bool SetClipboardText(const std::string& text) override;
    void SetSleepTimeout(SleepTimeout timeout) override;
    // Rumbles the first game controller found; without one nothing happens.
    bool Vibrate(float seconds) override;
    // The desktop's pointer that shows work going on while it still points and clicks.
    void ShowActivityIndicator(bool shown) override;
    void Quit() override;

    // Hands the openers' exit statuses over to their callers.
    void BeginFrame() override;

  private:
    struct OpenerExits;
    _SDL_GameController* OpenController();

    Engine& engine_;
    // Written by the threads that wait for the openers, read on the main thread.
    std::shared_ptr<OpenerExits> openerExits_;
    // The callers' handlers stay on the main thread, by opener number.
    std::map<unsigned, OpenFailed> openFailures_;
    unsigned nextOpener_ = 0;
    _SDL_GameController* controller_ = nullptr;
    bool controllerSubsystem_ = false;
    SDL_Cursor* busyCursor_ = nullptr;
};

}  // namespace engine
