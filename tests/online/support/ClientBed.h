// A host and one device for the online services' tests, in a temporary folder of the test's own,
// with helpers that run one operation of the game-server client to its report.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/VTLData.h"
#include "core/VTLGameSystem.h"
#include "engine/core/Log.h"
#include "online/VTLServerParsingService.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/online/support/GameHost.h"
#include "tests/online/support/OnlineWorld.h"

namespace onlinetest {

struct PullReport {
    int reports = 0;
    std::shared_ptr<VTLData> data;
};

struct PushReport {
    int reports = 0;
    bool success = false;
};

class ClientBed {
  public:
    explicit ClientBed(std::vector<std::string> hostFlags = {}, long stallSeconds = 20)
        : host(folder.Path() / "state", std::move(hostFlags)),
          world(host, folder.Path() / "device", 10, stallSeconds) {
        engine::Log::SetEcho(false);
        engine::Log::ClearCapture();
    }

    VTLServerParsingService& client() { return *world.system().serverParsingService; }

    // Signs the device in with the sign-in service, whose access token the game server's login asks for.
    void SignIn(const std::string& account = "ada") {
        if (world.SignIn(account) != "logged in")
            throw std::runtime_error("the sign-in as " + account + " failed");
    }

    // Runs a pull to its report, then a few frames more so that a second report would show.
    PullReport Pull(const std::string& id = "10001", const std::string& name = "Ada Tester",
                    const std::string& email = "ada@players.test") {
        PullReport report;
        client().ValidateTokenAndGetDataFromServer(id, name, email, [&report](std::shared_ptr<VTLData> data) {
            ++report.reports;
            report.data = std::move(data);
        });
        world.StepUntil([&report] { return report.reports > 0; });
        world.runner->Step(5);
        return report;
    }

    PushReport Push(std::shared_ptr<VTLData> data, const std::string& id = "10001",
                    const std::string& name = "Ada Tester", const std::string& email = "ada@players.test") {
        PushReport report;
        client().ValidateTokenAndPushData(id, name, email, std::move(data), [&report](bool success) {
            ++report.reports;
            report.success = success;
        });
        world.StepUntil([&report] { return report.reports > 0; });
        world.runner->Step(5);
        return report;
    }

    engine::testing::TempFolder folder;
    GameHost host;
    OnlineWorld world;
};

inline std::shared_ptr<VTLData> ProgressWithCounter(int counter, int levels = 3) {
    auto data = std::make_shared<VTLData>();
    data->models = std::make_shared<VTLLevelModelList>();
    for (int level = 1; level <= levels; ++level) {
        auto record = std::make_shared<VTLLevelModel>();
        record->level = level;
        record->imgName = "pic" + std::to_string(level);
        record->progressStatus = 2;
        record->unlocked = 1;
        data->models->push_back(record);
    }
    data->gamePlayCounter = counter;
    return data;
}

}  // namespace onlinetest
