#include "engine/platform/StartupAlert.h"

#include <SDL.h>

namespace engine {

void ShowStartupAlert(const std::string& title, const std::string& message) {
    // SDL may show a message box before it is initialised; a failure (no display) leaves the
    // caller's line on standard error as the only word.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine
