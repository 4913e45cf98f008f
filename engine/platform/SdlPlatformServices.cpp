#include "engine/platform/SdlPlatformServices.h"

#include <algorithm>
#include <cmath>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlPolicy.h"

extern char** environ;

namespace engine {
namespace {

struct DialogButton {
    int slot;
    const std::string* label;
};

std::vector<SDL_MessageBoxButtonData> VisibleButtons(const NativeDialog& dialog) {
    const DialogButton slots[] = {
        {0, &dialog.confirmLabel}, {1, &dialog.cancelLabel}, {2, &dialog.closeLabel}};
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const DialogButton& slot : slots) {
        if (slot.label->empty()) continue;
        buttons.push_back({0, slot.slot, slot.label->c_str()});
    }
    // Enter picks the first shown button and Escape the last, as on every desktop dialog.
    if (!buttons.empty()) {
        buttons.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        buttons.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    }
    return buttons;
}

}  // namespace

SdlPlatformServices::~SdlPlatformServices() {
    // Once the video subsystem has ended, SDL has freed every cursor itself.
    if (busyCursor_ && SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(busyCursor_);
    }
    if (controller_) SDL_GameControllerClose(controller_);
    if (controllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPlatformServices::ShowDialog(const NativeDialog& dialog, DialogAnswer answer) {
    std::vector<SDL_MessageBoxButtonData> buttons = VisibleButtons(dialog);
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = SDL_GetKeyboardFocus();
    data.title = dialog.title.c_str();
    data.message = dialog.message.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();
    int chosen = -1;
    if (SDL_ShowMessageBox(&data, &chosen) != 0) {
        Log::Error(std::string("The dialog could not be shown: ") + SDL_GetError());
        chosen = -1;
    }
    if (answer) answer(chosen);
}

bool SdlPlatformServices::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("The address '" + url + "' was not opened: only mailto:, https: and http: addresses are.");
        return false;
    }
    std::string program = "xdg-open";
    std::vector<char*> arguments{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Error("The address could not be opened: xdg-open could not be started.");
        return false;
    }
    // The handler may run as long as the browser or mail client does; reap it without waiting here.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

void SdlPlatformServices::SetSleepTimeout(SleepTimeout timeout) {
    if (timeout == SleepTimeout::NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

SDL_GameController* SdlPlatformServices::OpenController() {
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    if (controller_) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    if (!controllerSubsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
        controllerSubsystem_ = true;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        controller_ = SDL_GameControllerOpen(i);
        if (controller_) break;
    }
    return controller_;
}

bool SdlPlatformServices::Vibrate(float seconds) {
    SDL_GameController* controller = OpenController();
    if (!controller) return false;
    auto milliseconds = static_cast<Uint32>(std::lround(std::max(seconds, 0.0f) * 1000.0f));
    return SDL_GameControllerRumble(controller, 0xFFFF, 0xFFFF, milliseconds) == 0;
}

void SdlPlatformServices::ShowActivityIndicator(bool shown) {
    if (!shown) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        return;
    }
    if (!busyCursor_) busyCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW);
    if (busyCursor_) SDL_SetCursor(busyCursor_);
}

void SdlPlatformServices::Quit() { engine_.Quit(); }

}  // namespace engine
