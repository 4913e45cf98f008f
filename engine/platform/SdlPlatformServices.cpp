/*
 * Carries out the platform calls through SDL and, for addresses, through xdg-open. Dialogs block
 * and answer before returning, while an opened address reports back later: a detached thread waits
 * for the child process, leaves its result in a list under a mutex, and BeginFrame picks it up on
 * the engine's side. The callbacks themselves stay out of the threads' reach.
 */
#include "engine/platform/SdlPlatformServices.h"

#include <algorithm>
#include <cmath>
#include <mutex>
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

// Ties a label to its fixed slot number, which SDL hands back as the button id.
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
        // The slot serves as the id, so hidden buttons do not shift the answer: with confirm and
        // close shown, the ids are 0 and 2. The label text is borrowed, so the dialog must outlive
        // the returned list.
        buttons.push_back({0, slot.slot, slot.label->c_str()});
    }
    // Enter picks the first shown button and Escape the last, as on every desktop dialog.
    if (!buttons.empty()) {
        // The flags are or-ed in because a lone button is both front and back and needs both.
        buttons.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        buttons.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    }
    return buttons;
}

}  // namespace

// The only state shared with the waiting threads. Each thread holds it by shared pointer, so one
// that ends after the services are destroyed still has a valid place to write.
struct SdlPlatformServices::OpenerExits {
    std::mutex mutex;
    // Opener numbers with the exit status each ended with.
    std::vector<std::pair<unsigned, bool>> ended;
};

SdlPlatformServices::SdlPlatformServices(Engine& engine)
    : engine_(engine), openerExits_(std::make_shared<OpenerExits>()) {
    engine_.AddSystem(*this);
}

SdlPlatformServices::~SdlPlatformServices() {
    // Leaves the engine's frame systems first, so no BeginFrame can reach a half-destroyed object.
    engine_.RemoveSystem(*this);
    // Once the video subsystem has ended, SDL has freed every cursor itself.
    if (busyCursor_ && SDL_WasInit(SDL_INIT_VIDEO)) {
        // The default cursor goes back before the busy one is freed, as the busy one may be
        // showing.
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(busyCursor_);
    }
    if (controller_) SDL_GameControllerClose(controller_);
    // Ends the subsystem only if OpenController started it, and after the controller is closed.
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
    // Stays -1 when the box closes without a button, which is the value DialogAnswer promises for
    // that case.
    int chosen = -1;
    if (SDL_ShowMessageBox(&data, &chosen) != 0) {
        Log::Error(std::string("The dialog could not be shown: ") + SDL_GetError());
        chosen = -1;
    }
    if (answer) answer(chosen);
}

bool SdlPlatformServices::OpenUrl(const std::string& url, OpenFailed failed) {
    if (!IsOpenableUrl(url)) {
        Log::Error("The address '" + url + "' was not opened: only mailto:, https: and http: addresses are.");
        return false;
    }
    std::string program = "xdg-open";
    // The address travels as a single argument with no shell in between, so characters such as &
    // need no quoting. The list must end in a null pointer.
    std::vector<char*> arguments{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Error("The address could not be opened: xdg-open could not be started.");
        return false;
    }
    // The handler may run as long as the browser or mail client does; reap it without waiting here.
    const unsigned opener = ++nextOpener_;
    // Stored under the opener's number, which is how BeginFrame matches an exit to its callback;
    // an empty callback gets no entry.
    if (failed) openFailures_[opener] = std::move(failed);
    // Captures the shared list and not this object, which may be gone before the handler ends.
    std::thread([child, opener, exits = openerExits_] {
        int status = 0;
        const bool reaped = waitpid(child, &status, 0) == child;
        // The exit code means something only after a normal exit, so a handler killed by a signal
        // counts as failed.
        const bool succeeded = reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        {
            std::lock_guard lock(exits->mutex);
            exits->ended.emplace_back(opener, succeeded);
        }
        // A window's loop may be asleep in the event queue; this wakes it for the next frame.
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    }).detach();
    return true;
}

void SdlPlatformServices::BeginFrame() {
    std::vector<std::pair<unsigned, bool>> ended;
    {
        std::lock_guard lock(openerExits_->mutex);
        // Swapping empties the shared list in one step, so the lock is not held while callbacks
        // run.
        ended.swap(openerExits_->ended);
    }
    for (const auto& [opener, succeeded] : ended) {
        auto found = openFailures_.find(opener);
        // No entry means the caller gave no callback, so nothing is reported.
        if (found == openFailures_.end()) continue;
        OpenFailed failed = std::move(found->second);
        // Removed before the call, since the callback may open another address and change the map;
        // a success drops its callback here too.
        openFailures_.erase(found);
        if (!succeeded) {
            Log::Error("The address could not be opened: xdg-open ended with an error.");
            failed();
        }
    }
}

bool SdlPlatformServices::SetClipboardText(const std::string& text) {
    // Without the video subsystem SDL's clipboard is not even tried.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error(std::string("The text could not be put on the clipboard: ") + SDL_GetError());
        return false;
    }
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
    // Reuses the open controller while it is attached; an unplugged one is closed below and the
    // search starts again.
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    if (controller_) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    if (!controllerSubsystem_) {
        // Started on the first rumble, not at construction; a failure leaves the flag unset, so
        // the next call tries again.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
        controllerSubsystem_ = true;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        controller_ = SDL_GameControllerOpen(i);
        // Takes the first controller that opens; if none does, the result is null.
        if (controller_) break;
    }
    return controller_;
}

bool SdlPlatformServices::Vibrate(float seconds) {
    SDL_GameController* controller = OpenController();
    if (!controller) return false;
    // Seconds become whole milliseconds, 0.4 giving 400; a negative length is raised to 0 first,
    // as the unsigned type would turn it into a huge one.
    auto milliseconds = static_cast<Uint32>(std::lround(std::max(seconds, 0.0f) * 1000.0f));
    return SDL_GameControllerRumble(controller, 0xFFFF, 0xFFFF, milliseconds) == 0;
}

void SdlPlatformServices::ShowActivityIndicator(bool shown) {
    if (!shown) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        return;
    }
    // Created once and kept for later calls until the destructor frees it; if creation fails, the
    // cursor stays as it was.
    if (!busyCursor_) busyCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW);
    if (busyCursor_) SDL_SetCursor(busyCursor_);
}

void SdlPlatformServices::Quit() { engine_.Quit(); }

}  // namespace engine
