// Platform calls made on the desktop through SDL and the desktop's URL handler (xdg-open).
#pragma once

#include "engine/platform/PlatformServices.h"

struct _SDL_GameController;
struct SDL_Cursor;

namespace engine {

class SdlPlatformServices : public PlatformServices {
  public:
    explicit SdlPlatformServices(Engine& engine) : engine_(engine) {}
    ~SdlPlatformServices() override;
    SdlPlatformServices(const SdlPlatformServices&) = delete;
    SdlPlatformServices& operator=(const SdlPlatformServices&) = delete;

    // Blocks until the player answers, as a native message box does, then calls `answer`.
    using PlatformServices::Vibrate;

    void ShowDialog(const NativeDialog& dialog, DialogAnswer answer) override;
    // Starts xdg-open with the address as its one argument (no shell) and does not wait for it.
    bool OpenUrl(const std::string& url) override;
    void SetSleepTimeout(SleepTimeout timeout) override;
    // Rumbles the first game controller found; without one nothing happens.
    bool Vibrate(float seconds) override;
    // The desktop's pointer that shows work going on while it still points and clicks.
    void ShowActivityIndicator(bool shown) override;
    void Quit() override;

  private:
    _SDL_GameController* OpenController();

    Engine& engine_;
    _SDL_GameController* controller_ = nullptr;
    bool controllerSubsystem_ = false;
    SDL_Cursor* busyCursor_ = nullptr;
};

}  // namespace engine
