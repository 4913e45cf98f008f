// The "Home" scene opened headless on a services test bed, offline, with the game's service
// assembly, ten level records, a stand-in "GamePlay" scene, the recorded platform calls and the
// analytics events the screens sent.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameServiceAssembly.h"
#include "app/HomeScene.h"
#include "core/CoreServices.h"
#include "core/VTLAlertManager.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Reachability.h"
#include "engine/platform/RecordingPlatformServices.h"
#include "engine/ui/Text.h"
#include "online/AnalyticsEventLog.h"
#include "tests/core/ServicesTestBed.h"

namespace apptest {

// The constructor prepares everything but leaves the scene closed, so a test can change records,
// reachability or services before OpenHome builds the screen from them.
class HomeTestBed : public servicestest::ServicesTestBed {
  public:
    static constexpr int kLevels = 10;

    HomeTestBed() {
        // The engine side owns the recorder; urls merely points at it, which lets tests read
        // opened URLs and dialogs.
        urls = &static_cast<engine::RecordingPlatformServices&>(engine::PlatformServices::Install(
            engine, std::make_unique<engine::RecordingPlatformServices>(engine)));
        CoreServices::Install(engine, std::make_unique<engine::Reachability>(engine::NetworkMode::Offline,
                                                                             std::vector<std::string>{}));
        VTLGameSystem::SetServiceAssembly(engine, AssembleGameServices);
        RegisterHomeScene(engine);
        // An empty builder: a level start finds a scene of this name to load, but no level play is
        // built.
        engine.scenes().Register("GamePlay", [](engine::Engine&) {});
        data = &engine.CreateObject("GameData").AddComponent<VTLGameData>();
        for (int level = 1; level <= kLevels; ++level)
            data->imageRefs.push_back({level, "spot" + std::to_string(level), "source"});
        data->MapDataFromModel({});
        // Must follow the mapping, because the records are taken from levelModels, and front()
        // needs one to exist.
        data->levelModels->front()->unlocked = 1;
    }

    void OpenHome() {
        engine.scenes().LoadScene("Home");
        Step(3);
    }

    // Throws with the path in the message, so a misspelt or missing object fails its test clearly
    // instead of crashing on a null pointer.
    engine::GameObject& Get(const std::string& path) {
        engine::GameObject* found = Find(path);
        if (!found) throw std::runtime_error("no object at " + path);
        return *found;
    }
    bool Active(const std::string& path) {
        engine::GameObject* found = Find(path);
        return found && found->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) { return Get(path).GetComponent<engine::Text>()->text(); }

    // The path from its root of the newest alert's button ("ButtonYes", "ButtonNo", "ButtonOk").
    std::string AlertButton(const std::string& button) {
        const auto& pool = VTLAlertManager::instance->pool();
        engine::GameObject* alert = pool.empty() ? nullptr : pool.back().get();
        if (!alert) return "";
        std::string path = "Alert/" + button;
        // Walks from the alert up to its root, putting each name in front. An alert A under a root
        // R gives "R/A/Alert/ButtonYes". Whether the alert is visible is not checked, unlike in
        // AlertMessage.
        for (engine::GameObject* at = alert; at; at = at->parent()) path = at->name + "/" + path;
        return path;
    }
    // Looks at the pool's last alert alone and gives "" when that one is hidden, even if an older
    // alert is still open.
    std::string AlertMessage() {
        const auto& pool = VTLAlertManager::instance->pool();
        if (pool.empty() || !pool.back() || !pool.back()->activeInHierarchy()) return "";
        for (engine::Text* text : pool.back()->GetComponentsInChildren<engine::Text>()) {
            if (text->gameObject().name == "Message") return text->text();
        }
        return "";
    }

    size_t EventCount(const std::string& name) const {
        const auto events = AnalyticsEventLog::Read(AnalyticsEventLog::Shared().path());
        // The log is read afresh on each call. The division is whole-number: 4 entries count as 2
        // events, and a single entry rounds down to 0.
        return static_cast<size_t>(
                   std::count_if(events.begin(), events.end(),
                                 [&](const AnalyticsEvent& event) { return event.name == name; })) /
               2;  // each event goes to both analytics services
    }
    // A running total since the bed was built, so tests compare the values before and after an
    // action.
    size_t Clicks() { return audio().ClipsWith("oneshot").size(); }

    engine::RecordingPlatformServices* urls = nullptr;
    VTLGameData* data = nullptr;
};

}  // namespace apptest
