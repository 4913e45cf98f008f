// The game's desktop window: resizable, portrait 540 x 960 by default, high-DPI aware, F11 for
// fullscreen.
#pragma once

#include <string>

struct SDL_Window;

namespace engine {

class Window {
  public:
    Window(const std::string& title, int width, int height);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool valid() const { return window_ != nullptr; }
    SDL_Window* sdl() const { return window_; }
    void ToggleFullscreen();
    // Window size in screen points.
    int width() const;
    int height() const;

  private:
    SDL_Window* window_ = nullptr;
    bool fullscreen_ = false;
    // The size to come back to from full screen.
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
};

}  // namespace engine
