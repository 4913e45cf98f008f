/*
 * Builds a self-contained world for bundle loader tests: an engine whose data, preferences and
 * cache sit in a temporary folder and whose asset address points at a local host process. The
 * constructor installs the services and registers the scenes, then a test serves or caches
 * bundles, calls Start and steps frames until a condition holds. Path helpers shared by serving,
 * caching and address building keep the three in agreement on where a bundle lives.
 */
#include "tests/content/bundles/LoaderWorld.h"

#include <chrono>
#include <thread>

#include "app/HomeScene.h"
#include "content/BundlePlatform.h"
#include "content/VTLBundleManager.h"
#include "content/VTLLoadingBundleScene.h"
#include "content/VTLServiceLoader.h"
#include "core/CoreServices.h"
#include "engine/bundle/BundleService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/Reachability.h"
#include "engine/io/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {
constexpr const char* kBundleFolder = "uploads/assetbundles/android/";
}

engine::test::Bytes PictureBundle(const std::vector<std::string>& names) {
    std::vector<engine::test::SpriteSpec> sprites;
    for (const std::string& name : names) sprites.push_back({name, 16, 12});
    return engine::test::MakeBundle(sprites);
}

LoaderWorld::LoaderWorld(std::vector<std::string> hostFlags, bool migrated) : host(std::move(hostFlags)) {
    engine::Engine::SetCurrent(&engine);
    engine::Log::SetEcho(false);
    engine::Log::ClearCapture();
    // Data, preferences and bundle cache get separate places under this world's own temporary
    // folder, so no state carries over from another world.
    CoreServices::Install(engine, std::make_unique<engine::DataFolder>(temp.Path() / "data"));
    auto preferences = std::make_unique<engine::Preferences>(temp.Path() / "preferences.json");
    preferences->SetInt("isMigratedFromOldVersion", migrated ? 1 : 0);
    CoreServices::Install(engine, std::move(preferences));
    auto settings = std::make_unique<engine::Settings>();
    // Both sets of settings are defined before Load supplies the host's address, and the loaded
    // object is installed before the bundle platform.
    CoreServices::DefineSettings(*settings);
    BundlePlatform::DefineSettings(*settings);
    engine::LaunchOptions options;
    options.settings = {{CoreServices::ASSET_HOST_SETTING, "127.0.0.1:" + std::to_string(host.port())}};
    // The lookup gives no value for any name, so it adds nothing to the options set above.
    settings->Load(options, [](const std::string&) { return std::optional<std::string>(); });
    CoreServices::Install(engine, std::move(settings));
    BundlePlatform::Install(engine, host.caFile(), (temp.Path() / "cache").string(), "online");
    engine.scenes().Register("Loading", [](engine::Engine& built) { AddBundleLoaders(built); });
    RegisterHomeScene(engine);
}

// The event is static and outlives this object; a handler left behind would call into a destroyed
// engine on the next raise.
LoaderWorld::~LoaderWorld() { VTLServiceLoader::onDownloadCompleteAllTasks.RemoveAll(this); }

void LoaderWorld::Start() {
    // The loading controller's part: "Home" on the completion event.
    VTLServiceLoader::onDownloadCompleteAllTasks.Add(
        [this](const DoneTaskTable&) { engine.scenes().LoadScene("Home"); }, this);
    // The handler is already registered here, so a completion raised while the scene loads is not
    // missed.
    engine.scenes().LoadScene("Loading");
    runner.Step();
}

// The condition is checked before each frame and once more after the last, so a limit of 0 still
// tests it once. The default of 20000 frames sleeps for at least 6 s of real time in total.
bool LoaderWorld::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        runner.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
}

void LoaderWorld::StepSeconds(float seconds) {
    // Rounds to the nearest frame: 0.11 s gives 6.6 + 0.5 = 7.1, hence 7 frames. There is no sleep
    // between them, so game time can run far ahead of the network.
    int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int frame = 0; frame < frames; ++frame) runner.Step();
}

void LoaderWorld::SetOnline(bool online) {
    // Changes only the reported network mode; the host process keeps running until a test stops
    // it.
    BundlePlatform::Reachability(engine).SetMode(online ? engine::NetworkMode::Online
                                                        : engine::NetworkMode::Offline);
}

std::string LoaderWorld::BundleUrl(const std::string& file, bool migrated) const {
    // The flag is independent of the one given to the constructor: a migrated world must still
    // pass true here to get version1.0.0.
    return host.Url(std::string("/") + kBundleFolder + (migrated ? "version1.0.0/" : "version1.0.1/") + file);
}

void LoaderWorld::ServeBundle(const std::string& file, const engine::test::Bytes& bytes, bool migrated) {
    host.Serve(std::string(kBundleFolder) + (migrated ? "version1.0.0/" : "version1.0.1/") + file, bytes);
}

void LoaderWorld::CacheBundle(const std::string& file, const engine::test::Bytes& bytes) {
    // Stored under the address without the migrated flag, so the entry belongs to version1.0.1.
    BundlePlatform::Bundles(engine).cache().Store(BundleUrl(file), engine::VersionKey::FromInteger(1), bytes);
}

std::string LoaderWorld::SceneName() const {
    return const_cast<engine::Engine&>(engine).scenes().activeSceneName();
}

VTLServiceLoader* LoaderWorld::Foreground() const {
    VTLBundleManager* manager = VTLBundleManager::manager.get();
    return manager ? manager->serviceLoader.get() : nullptr;
}

int LoaderWorld::Count(const std::string& logText) const {
    int count = 0;
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test. An empty text counts every captured line.
    for (const auto& line : engine::Log::Captured()) count += line.text.rfind(logText, 0) == 0;
    return count;
}

LoadingWidgets::LoadingWidgets(engine::Engine& engine) {
    engine::GameObject& canvas = engine::CreateCanvas(engine, "LoaderCanvas");
    progress = &engine::CreateUiObject(canvas, "TextProgress").gameObject().AddComponent<engine::Text>();
    description =
        &engine::CreateUiObject(canvas, "TextDescription").gameObject().AddComponent<engine::Text>();
    slider = &engine::CreateUiObject(canvas, "Slider").gameObject().AddComponent<engine::Slider>();
    // The widgets start hidden, so a test can tell whether the code under test has shown them. The
    // canvas itself is not switched off.
    for (engine::Component* widget : std::initializer_list<engine::Component*>{progress, description, slider})
        widget->gameObject().SetActive(false);
}
