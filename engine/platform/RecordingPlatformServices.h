// Platform calls noted instead of made: headless runs and tests read what the game asked for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PlatformServices.h"

namespace engine {

class RecordingPlatformServices : public PlatformServices {
  public:
    explicit RecordingPlatformServices(Engine& engine) : engine_(engine) {}

    using PlatformServices::OpenUrl;
    using PlatformServices::Vibrate;

    void ShowDialog(const NativeDialog& dialog, DialogAnswer answer) override;
    bool OpenUrl(const std::string& url, OpenFailed failed) override;
    bool SetClipboardText(const std::string& text) override;
    void SetSleepTimeout(SleepTimeout timeout) override;
    bool Vibrate(float seconds) override;
    void ShowActivityIndicator(bool shown) override { activityIndicatorShown_ = shown; }
    // Notes the request and asks the engine to quit, as the real one does.
    void Quit() override;

    // Answers the oldest dialog not yet answered with `button`; false when none waits.
    bool AnswerDialog(int button);
    // Plays a desktop whose handler could not open the newest address: its caller hears of it.
    // False when nothing was opened.
    bool FailNewestOpen();

    const std::vector<NativeDialog>& dialogs() const { return dialogs_; }
    // Addresses that passed the scheme filter, in order.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    std::optional<SleepTimeout> sleepTimeout() const { return sleepTimeout_; }
    int vibrationCount() const { return vibrationCount_; }
    bool quitRequested() const { return quitRequested_; }
    bool activityIndicatorShown() const { return activityIndicatorShown_; }
    const std::string& clipboard() const { return clipboard_; }

  private:
    Engine& engine_;
    std::vector<NativeDialog> dialogs_;
    std::vector<DialogAnswer> pendingAnswers_;
    size_t answered_ = 0;
    std::vector<std::string> openedUrls_;
    std::vector<OpenFailed> openFailures_;
    std::string clipboard_;
    std::optional<SleepTimeout> sleepTimeout_;
    int vibrationCount_ = 0;
    bool quitRequested_ = false;
    bool activityIndicatorShown_ = false;
};

}  // namespace engine
