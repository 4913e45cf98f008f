/*
 * Keeps each platform call in memory so that a test can read it and then play the desktop's part.
 * Dialogs are answered oldest first, while failures go to the newest opened address.
 */
#include "engine/platform/RecordingPlatformServices.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlPolicy.h"

namespace engine {

void RecordingPlatformServices::ShowDialog(const NativeDialog& dialog, DialogAnswer answer) {
    dialogs_.push_back(dialog);
    // An empty answer is stored too, so answers stay in step with the dialogs.
    pendingAnswers_.push_back(std::move(answer));
}

bool RecordingPlatformServices::AnswerDialog(int button) {
    if (answered_ >= pendingAnswers_.size()) return false;
    // Moved out and counted before it runs, because the callback may show another dialog and make
    // the vector reallocate.
    DialogAnswer answer = std::move(pendingAnswers_[answered_++]);
    if (answer) answer(button);
    return true;
}

bool RecordingPlatformServices::OpenUrl(const std::string& url, OpenFailed failed) {
    if (!IsOpenableUrl(url)) {
        Log::Error("The address '" + url + "' was not opened: only mailto:, https: and http: addresses are.");
        return false;
    }
    openedUrls_.push_back(url);
    openFailures_.push_back(std::move(failed));
    return true;
}

bool RecordingPlatformServices::FailNewestOpen() {
    if (openFailures_.empty()) return false;
    OpenFailed failed = std::move(openFailures_.back());
    // The entry is emptied, not removed: a second call for the same address still returns true but
    // calls nothing.
    openFailures_.back() = nullptr;
    if (failed) failed();
    return true;
}

bool RecordingPlatformServices::SetClipboardText(const std::string& text) {
    clipboard_ = text;
    return true;
}

void RecordingPlatformServices::SetSleepTimeout(SleepTimeout timeout) { sleepTimeout_ = timeout; }

bool RecordingPlatformServices::Vibrate(float /*seconds*/) {
    ++vibrationCount_;
    // The call is counted, but no device rumbled.
    return false;
}

void RecordingPlatformServices::Quit() {
    quitRequested_ = true;
    engine_.Quit();
}

}  // namespace engine
