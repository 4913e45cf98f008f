// The desktop calls the game makes: the native one-button dialog, opening a URL, the screen saver,
// vibration, the busy indicator and quitting. A real implementation acts on the desktop; a recording one
// (headless runs and tests) only notes each call.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;

// A native message box. Up to three buttons, shown in this order; a button with an empty label is
// not shown.
struct NativeDialog {
    std::string title;
    std::string message;
    std::string confirmLabel;
    std::string cancelLabel;
    std::string closeLabel;
};

// Index of the chosen button: the button's slot (0 confirm, 1 cancel, 2 close), or -1 when the box
// was closed without a button.
using DialogAnswer = std::function<void(int)>;

// Runs on the main thread, in a later frame, when the desktop's handler of a handed-over address
// ended with an error (no program for the address, or one that failed).
using OpenFailed = std::function<void()>;

enum class SleepTimeout {
    NeverSleep,     // the screen stays on while the game runs
    SystemSetting,  // the desktop's own screen-saver setting applies
};

class PlatformServices {
  public:
    virtual ~PlatformServices() = default;

    // The engine's services: the installed ones, else created on first use (recording when the run
    // is headless, real otherwise).
    static PlatformServices& Of(Engine& engine);
    static PlatformServices& Install(Engine& engine, std::unique_ptr<PlatformServices> services);

    // Shows the dialog; `answer` (may be empty) receives the chosen button.
    virtual void ShowDialog(const NativeDialog& dialog, DialogAnswer answer) = 0;
    // Hands a mailto:, https: or http: address to the desktop's handler; anything else is refused
    // with an error line. Returns whether the address was handed over; `failed` (may be empty)
    // hears later when the handler could not open it.
    virtual bool OpenUrl(const std::string& url, OpenFailed failed) = 0;
    bool OpenUrl(const std::string& url) { return OpenUrl(url, nullptr); }
    // Puts the text on the desktop's clipboard; false when there is none to put it on.
    virtual bool SetClipboardText(const std::string& text) = 0;
    virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
    // A rumble of `seconds`; returns whether a device rumbled. Without a length, a phone's usual
    // short buzz.
    virtual bool Vibrate(float seconds) = 0;
    bool Vibrate() { return Vibrate(0.4f); }
    // The small activity indicator: shown while the game waits on something, the player may go on.
    virtual void ShowActivityIndicator(bool shown) = 0;
    // Asks the engine to end the run after this frame.
    virtual void Quit() = 0;
};

}  // namespace engine
