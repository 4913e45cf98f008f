/*
 * Gives the core its services, each stored on the engine and found there by type. Most getters
 * look for an installed service, install a default when there is none, and look again. A launch
 * installs its own stores through InstallForLaunch before anything asks for them, because a getter
 * that runs earlier sets up the desktop defaults instead. Preferences are stored wrapped with a
 * frame system that saves them, and that system hands its writes to the file writer when one is
 * installed.
 */
#include "core/CoreServices.h"

#include <cassert>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Preferences.h"
#include "engine/io/Reachability.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/platform/EngineService.h"

namespace {

// Writes changed preferences at the end of every frame and when the engine goes, so that what the
// game stored survives the run even without a frame loop of the program's own that does it. The
// background writer takes them when there is one, as it takes the save file: a sync on the main
// thread can cost a frame on a busy disk.
class PreferencesFlush final : public engine::FrameSystem {
  public:
    // Registers this object itself with the engine, so it must stay at one address until the
    // destructor removes it.
    PreferencesFlush(engine::Engine& engine, engine::Preferences& preferences)
        : engine_(engine), preferences_(preferences) {
        engine_.AddSystem(*this);
    }
    // Leaves the engine's systems first, so that no frame end can reach a half-destroyed object,
    // then saves what changed since the last frame.
    ~PreferencesFlush() override {
        engine_.RemoveSystem(*this);
        Flush();
    }
    void EndFrame() override { Flush(); }

  private:
    void Flush() {
        // This runs every frame, so an unchanged store must cost no more than this test.
        if (!preferences_.IsDirty()) return;
        // A writer that has gone wrote what it held; the rest is written here, after it.
        if (engine::FileWriter* writer = CoreServices::FileWriter(engine_))
            preferences_.HandTo(*writer);
        else
            preferences_.FlushIfDirty();
    }

    engine::Engine& engine_;
    // Owned by the FlushedPreferences that also holds this object.
    engine::Preferences& preferences_;
};

// The preference store together with the system that flushes it; they come and go together.
struct FlushedPreferences {
    // The store is moved into the member first; `*preferences` then names that member, not the
    // emptied parameter.
    FlushedPreferences(engine::Engine& engine, std::unique_ptr<engine::Preferences> store)
        : preferences(std::move(store)), flush(engine, *preferences) {}
    // Must stay declared before `flush`: members are destroyed in reverse order, so the last flush
    // still finds the store alive.
    std::unique_ptr<engine::Preferences> preferences;
    PreferencesFlush flush;
};

// A run killed mid-save leaves its temporary file behind; without this they would pile up.
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    if (int removed = engine::AtomicFile::RemoveStaleTemporaries(folder); removed > 0)
        engine::Log::Info("Removed " + std::to_string(removed) +
                          " temporary files of interrupted saves from " + folder.string());
}

}  // namespace

// Searches for the wrapper type, since that is what Install stores; a search for a bare
// engine::Preferences would miss it.
engine::Preferences& CoreServices::Preferences(engine::Engine& engine) {
    if (auto* installed = engine::FindService<FlushedPreferences>(engine)) return *installed->preferences;
    Install(engine, std::make_unique<engine::Preferences>(engine::Preferences::DefaultPath()));
    // Looked up again because ownership went to the engine in the call above.
    return *engine::FindService<FlushedPreferences>(engine)->preferences;
}

engine::DataFolder& CoreServices::DataFolder(engine::Engine& engine) {
    if (auto* installed = engine::FindService<engine::DataFolder>(engine)) return *installed;
    Install(engine, std::make_unique<engine::DataFolder>(engine::DataFolder::DefaultRoot()));
    return *engine::FindService<engine::DataFolder>(engine);
}

engine::Settings& CoreServices::Settings(engine::Engine& engine) {
    if (auto* installed = engine::FindService<engine::Settings>(engine)) return *installed;
    auto settings = std::make_unique<engine::Settings>();
    // The keys have to be defined before Load, which fills in their values.
    DefineSettings(*settings);
    // Empty launch options: a default made here knows nothing of the program's command line.
    settings->Load(engine::LaunchOptions{});
    Install(engine, std::move(settings));
    return *engine::FindService<engine::Settings>(engine);
}

engine::Resources& CoreServices::Resources(engine::Engine& engine) {
    if (auto* installed = engine::FindService<engine::Resources>(engine)) return *installed;
    Install(engine, std::make_unique<engine::Resources>(engine::Resources::DefaultRoots()));
    return *engine::FindService<engine::Resources>(engine);
}

engine::Reachability& CoreServices::Reachability(engine::Engine& engine) {
    if (auto* installed = engine::FindService<engine::Reachability>(engine)) return *installed;
    // May itself install the default settings. The mode and both hosts are read once, here, so a
    // setting changed later does not reach an existing Reachability.
    engine::Settings& settings = Settings(engine);
    Install(engine,
            std::make_unique<engine::Reachability>(
                engine::Reachability::ModeFromText(settings.Get(NETWORK_SETTING)),
                std::vector<std::string>{settings.Get(API_HOST_SETTING), settings.Get(ASSET_HOST_SETTING)}));
    return *engine::FindService<engine::Reachability>(engine);
}

// Takes the engine from Engine::Current, so it can be called only while one is running.
std::string CoreServices::DataFolderPath() {
    engine::Engine* running = engine::Engine::Current();
    assert(running && "the data folder belongs to a running engine");
    const std::filesystem::path& root = DataFolder(*running).Root();
    // A failure is logged and the path is still returned, so a caller learns of it when its own
    // file access fails.
    if (auto error = engine::AtomicFile::CreateFolders(root)) {
        engine::Log::Error("The data folder cannot be made: " + *error);
    }
    return root.string();
}

std::unique_ptr<engine::Settings> CoreServices::LoadSettings(
    const engine::LaunchOptions& options, const std::function<void(engine::Settings&)>& defineMoreSettings) {
    auto settings = std::make_unique<engine::Settings>();
    DefineSettings(*settings);
    // Runs after the core's keys are defined and before loading, so the program's extra keys are
    // loaded along with them. An empty function adds none.
    if (defineMoreSettings) defineMoreSettings(*settings);
    settings->Load(options);
    return settings;
}

void CoreServices::InstallForLaunch(engine::Engine& engine, const engine::LaunchOptions& options,
                                    const std::function<void(engine::Settings&)>& defineMoreSettings) {
    InstallForLaunch(engine, options, LoadSettings(options, defineMoreSettings));
}

// Takes over settings that are already loaded; `options` serves here just to choose the folders.
void CoreServices::InstallForLaunch(engine::Engine& engine, const engine::LaunchOptions& options,
                                    std::unique_ptr<engine::Settings> settings) {
    Install(engine, std::make_unique<engine::DataFolder>(engine::DataFolder::ForLaunch(options)));
    // With a --data-dir of "run" the file is "run/preferences.json", which keeps such a run apart
    // from the desktop's own preferences.
    std::filesystem::path preferencesFile = options.dataDir.empty()
                                                ? engine::Preferences::DefaultPath()
                                                : std::filesystem::path(options.dataDir) / "preferences.json";
    // Both sweeps come before this launch installs its preference store and file writer, so no
    // temporary file of theirs can be taken for a stale one.
    RemoveStaleTemporaries(engine::DataFolder::ForLaunch(options).Root());
    // The preferences may lie in another folder than the data, as they can without a --data-dir,
    // hence a second sweep.
    RemoveStaleTemporaries(preferencesFile.parent_path());
    Install(engine, std::make_unique<engine::Preferences>(preferencesFile));
    Install(engine, std::move(settings));
    // Until this is installed, FileWriter gives null and changed preferences are written on the
    // calling thread.
    Install(engine, std::make_unique<engine::FileWriter>());
}

// Unlike the other getters this installs no default, so a caller must handle null, as the
// preference flush does.
engine::FileWriter* CoreServices::FileWriter(const engine::Engine& engine) {
    return engine::FindService<engine::FileWriter>(engine);
}

// Like the other Install overloads, this passes ownership to the engine and leaves the caller's
// pointer empty.
void CoreServices::Install(engine::Engine& engine, std::unique_ptr<engine::FileWriter> writer) {
    engine::InstallService(engine, "FileWriter", std::move(writer));
}

// Wrapping the store also registers its flush system, so installing preferences is enough to have
// them saved.
void CoreServices::Install(engine::Engine& engine, std::unique_ptr<engine::Preferences> preferences) {
    engine::InstallService(engine, "Preferences",
                           std::make_unique<FlushedPreferences>(engine, std::move(preferences)));
}

void CoreServices::Install(engine::Engine& engine, std::unique_ptr<engine::DataFolder> dataFolder) {
    engine::InstallService(engine, "DataFolder", std::move(dataFolder));
}

void CoreServices::Install(engine::Engine& engine, std::unique_ptr<engine::Settings> settings) {
    engine::InstallService(engine, "Settings", std::move(settings));
}

void CoreServices::Install(engine::Engine& engine, std::unique_ptr<engine::Resources> resources) {
    engine::InstallService(engine, "Resources", std::move(resources));
}

void CoreServices::Install(engine::Engine& engine, std::unique_ptr<engine::Reachability> reachability) {
    engine::InstallService(engine, "Reachability", std::move(reachability));
}

void CoreServices::DefineSettings(engine::Settings& settings) {
    using engine::Settings;
    settings.Define(API_HOST_SETTING, "https://127.0.0.1:8443", "the game API server, as an https address",
                    engine::SettingType::Text, Settings::HttpsAddress(false));
    // May be a bare host:port, as the default is, while the API address above carries its scheme.
    settings.Define(ASSET_HOST_SETTING, "127.0.0.1:8443",
                    "the picture bundles' host, as host:port or an https address", engine::SettingType::Text,
                    Settings::HttpsAddress(true));
    // Limited to the three words that Reachability later turns into its mode.
    settings.Define(NETWORK_SETTING, "auto", "online or offline pins the network flag; auto asks the machine",
                    engine::SettingType::Text, Settings::OneOf({"auto", "online", "offline"}));
}
