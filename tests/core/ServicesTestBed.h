// A headless application whose preferences, data folder and packaged resources live in a temporary
// folder of the test's own, with the device's language given by the test. Taps go through the
// interface's event routing, at an object's place on the screen, as a person would tap it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreServices.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Device.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/platform/EngineService.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/io/TempFolder.h"

namespace servicestest {

using engine::testing::TempFolder;
using engine::testing::WriteText;

class ServicesTestBed {
  public:
    // The repository's language tables and the generated interface art, on an English device.
    ServicesTestBed() : ServicesTestBed(engine::Resources::DefaultRoots()) {}
    // The same in a window (or offscreen), as `config` asks.
    explicit ServicesTestBed(engine::ApplicationConfig config)
        : ServicesTestBed(engine::Resources::DefaultRoots(), std::move(config)) {}
    explicit ServicesTestBed(std::vector<std::filesystem::path> resourceRoots,
                             engine::ApplicationConfig config = {})
        : app(std::move(config)) {
        engine::Log::SetEcho(false);
        engine::Log::ClearCapture();
        CoreServices::Install(engine, std::make_unique<engine::DataFolder>(folder.Path() / "data"));
        CoreServices::Install(engine,
                              std::make_unique<engine::Preferences>(folder.Path() / "preferences.json"));
        CoreServices::Install(engine, std::make_unique<engine::Resources>(std::move(resourceRoots)));
        SetDeviceLocale("en_GB.UTF-8");
    }

    void SetDeviceLocale(const std::string& locale) {
        engine::DeviceFacts facts;
        facts.locale = locale;
        engine::InstallService<engine::Device>(engine, "Device", std::make_unique<engine::Device>(facts));
    }

    engine::Preferences& preferences() { return CoreServices::Preferences(engine); }
    engine::RecordingAudioBackend& audio() { return *engine::AudioSystem::Of(engine).recorder(); }

    void Step(int frames = 1) { app.Step(frames); }
    // Game-time seconds, as whole frames of 1/60 s.
    void RunFor(float seconds) { app.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Presses and releases at the centre of the object at `path` (from a root: "Canvas/Panel/Button").
    void Tap(const std::string& path) {
        const engine::Vector2 screen = ScreenPointOf(path);
        app.injector().Press(screen);
        Step();
        app.injector().Release(screen);
        Step();
    }
    void PressBack() {
        app.injector().KeyPress(engine::KeyCode::Back);
        Step();
    }

    engine::GameObject* Find(const std::string& path) {
        const size_t slash = path.find('/');
        engine::GameObject* root = engine.Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        return root->FindChild(path.substr(slash + 1));
    }

    TempFolder folder;
    engine::Application app{engine::ApplicationConfig{}};
    engine::Engine& engine = app.engine();

  private:
    engine::Vector2 ScreenPointOf(const std::string& path) {
        engine::GameObject* object = Find(path);
        if (!object) return {-1, -1};
        auto* rect = object->GetComponent<engine::RectTransform>();
        const auto corners = rect->GetWorldCorners();
        const engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        return app.camera().WorldToScreenPoint(engine::Vector3(centre)).XY();
    }
};

}  // namespace servicestest
