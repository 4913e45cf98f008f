// One device running the game's online services headless against a local host: its own data
// folder (save file, preferences, credential store), settings pointing at the host, the data model
// with a small catalogue, and the service container. The browser's part of a sign-in is played by an
// HTTP client that reads the authorization page and presses its buttons.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Runner.h"
#include "tests/online/support/GameHost.h"

class VTLGameData;
class VTLGameSystem;

namespace engine {
class RecordingPlatformServices;
}

namespace onlinetest {

class OnlineWorld {
  public:
    // `levels` catalogue rows; the saved records in `dataFolder` (if any) are mapped onto them.
    OnlineWorld(const GameHost& host, std::filesystem::path dataFolder, int levels = 10,
                long stallSeconds = 20, bool online = true);
    ~OnlineWorld();

    void SetOnline(bool online);
    // Steps 1/60 s frames, giving the network a millisecond of real time after each, until `done`
    // holds; false when `maxSeconds` of real time passed first.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 30);

    engine::RecordingPlatformServices& platform();
    VTLGameSystem& system();
    VTLGameData& data();

    // Plays the browser on the last address the game opened: the authorization page, then
    // `button` ("continue" or "cancel") for `account`, following the redirect to the game's
    // loopback port. Returns the last reply.
    HttpReply AnswerSignIn(const std::string& account, const std::string& button = "continue");

    // The social sign-in alone: PerformLogin and the browser. Returns "logged in", "login failed" or
    // "timeout".
    std::string SignIn(const std::string& account);
    // The home screen's road: SignIn, PullUserInfo and PullDataFromServer, to the pull's end. Returns
    // "completed", "failed", "login failed" or "no profile".
    std::string SignInAndPull(const std::string& account);

    const GameHost& host;
    std::filesystem::path dataFolder;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

}  // namespace onlinetest
