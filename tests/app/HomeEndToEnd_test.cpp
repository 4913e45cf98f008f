// The game's start-up as the program runs it, headless, against the built local asset host with
// the generated picture bundles: a first start reaches the real home screen, the sound switched off
// in the settings survives a restart, and the quit question ends the run.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameStartUp.h"
#include "core/CoreServices.h"
#include "core/VTLAlertManager.h"
#include "core/VTLGameSetting.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/RecordingPlatformServices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/engine/net/HostProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSoundSwitch = "HomeCanvas/SettingPanel/Panel/ToggleSoundRow/ToggleSound";

// One run of the game as the program sets it up: the launch's stores in `dataDir`, its services and scenes.
class GameRun {
  public:
    // Both runs of the test pass the same data folder and settings file, so what the first stores
    // is there for the second; only the network mode differs.
    GameRun(const fs::path& dataDir, const fs::path& settingsFile, const engine::test::HostProcess& host,
            const std::string& network) {
        engine::LaunchOptions options;
        options.headless = true;
        options.dataDir = dataDir.string();
        options.settingsFile = settingsFile.string();
        const std::string address = host.Url("");
        options.settings = {
            {CoreServices::ASSET_HOST_SETTING, address.substr(std::string("https://").size())},
            {CoreServices::API_HOST_SETTING, address},
            {"ca-file", host.caFile()},
            {CoreServices::NETWORK_SETTING, network}};
        InstallGameForLaunch(engine, options);
        // The cast is unchecked, so it relies on the launch above having installed recording
        // services. It has to follow InstallGameForLaunch, which sets the launch up.
        urls = &static_cast<engine::RecordingPlatformServices&>(engine::PlatformServices::Of(engine));
        RegisterGameScenes(engine);
        engine.scenes().LoadScene("Loading");
    }

    // Tests the condition before each step and once more after the last, so a condition that
    // already holds costs no frame. The default of 1200 frames is twenty seconds at the sixty
    // steps a second RunFor counts with.
    bool StepUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            app.Step();
        }
        return done();
    }
    bool AtHome() {
        return engine.scenes().activeSceneName() == "Home" && engine.Find("HomeCanvas") != nullptr;
    }
    // Presses the middle of the object's rectangle, taken as the midpoint of two opposite corners:
    // (100, 200) and (300, 260) give (200, 230). Press and release each get a frame of their own.
    // The assertion on a missing object leaves this method only, so the calling test carries on
    // after the failure.
    void Tap(const std::string& path) {
        engine::GameObject* object = FindPath(path);
        ASSERT_NE(object, nullptr) << path;
        const auto corners = object->GetComponent<engine::RectTransform>()->GetWorldCorners();
        const engine::Vector2 at =
            app.camera().WorldToScreenPoint(engine::Vector3((corners[0] + corners[2]) * 0.5f)).XY();
        app.injector().Press(at);
        app.Step();
        app.injector().Release(at);
        app.Step();
    }
    void PressBack() {
        app.injector().KeyPress(engine::KeyCode::Back);
        app.Step();
    }
    // Sixty steps make a second and a fraction of a step is dropped: 0.5 runs 30 steps.
    void RunFor(float seconds) { app.Step(static_cast<int>(seconds * 60)); }
    // The part before the first slash names a root object and all the rest goes to FindChild in
    // one piece. Without a slash the root itself is the answer; an unknown root gives null.
    engine::GameObject* FindPath(const std::string& path) {
        const size_t slash = path.find('/');
        engine::GameObject* root = engine.Find(path.substr(0, slash));
        return root && slash != std::string::npos ? root->FindChild(path.substr(slash + 1)) : root;
    }
    // Builds the full path of a button in the pool's last alert by climbing the parents and
    // putting each name in front, which gives a path Tap can resolve. The pool must hold an alert,
    // so call it after the question has come up.
    std::string AlertButton(const std::string& button) {
        engine::GameObject* alert = VTLAlertManager::instance->pool().back().get();
        std::string path = "Alert/" + button;
        for (engine::GameObject* at = alert; at; at = at->parent()) path = at->name + "/" + path;
        return path;
    }

    // Declared before the engine reference, which is initialised from it; members are set up in
    // declaration order.
    engine::Application app{engine::ApplicationConfig{}};
    engine::Engine& engine = app.engine();
    engine::RecordingPlatformServices* urls = nullptr;
};

TEST(HomeEndToEnd, AFirstStartReachesHomeTheSoundSettingSurvivesARestartAndYesQuits) {
    const fs::path generated = fs::path(SPOTWELL_CONTENT_DIR) / "host" / "uploads/assetbundles/android";
    ASSERT_TRUE(fs::is_directory(generated)) << "the level generator's bundles are missing: " << generated;
    engine::test::HostProcess host;
    fs::create_directories(host.root() / "uploads/assetbundles/android");
    fs::copy(generated, host.root() / "uploads/assetbundles/android", fs::copy_options::recursive);
    engine::testing::TempFolder folder;
    const fs::path settings = folder.Path() / "settings.json";
    engine::testing::WriteText(settings, "{}");
    engine::Log::SetEcho(false);

    {
        // The block ends the first run before the second is built, so the second can know the
        // sound setting only from what was stored.
        GameRun first(folder.Path() / "data", settings, host, "online");
        ASSERT_TRUE(first.StepUntil([&] { return first.AtHome(); })) << "the first start never reached Home";
        first.RunFor(0.2f);
        first.Tap("HomeCanvas/ButtonSetting");
        first.RunFor(1);
        first.Tap(kSoundSwitch);
        EXPECT_FALSE(VTLGameSetting::instance->Sound());
        // The first back key closes the settings and the second brings up the quit question; the
        // waits let each change finish before the next input.
        first.PressBack();
        first.RunFor(0.5f);
        first.PressBack();
        first.RunFor(0.6f);
        first.Tap(first.AlertButton("ButtonYes"));
        first.RunFor(0.6f);
        EXPECT_TRUE(first.urls->quitRequested());
    }
    // With the host stopped and the network offline, the second start has to reach home on what
    // the first one left in the data folder.
    host.Stop();
    {
        GameRun second(folder.Path() / "data", settings, host, "offline");
        ASSERT_TRUE(second.StepUntil([&] { return second.AtHome(); }))
            << "the cached start never reached Home";
        second.RunFor(0.2f);
        second.Tap("HomeCanvas/ButtonSetting");
        second.RunFor(1);
        // The switch on screen and the stored setting are checked apart, since either could be
        // right without the other.
        EXPECT_FALSE(second.FindPath(kSoundSwitch)->GetComponent<engine::Toggle>()->isOn());
        EXPECT_FALSE(VTLGameSetting::instance->Sound());
    }
}

}  // namespace
