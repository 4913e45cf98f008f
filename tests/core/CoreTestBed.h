// A fresh engine whose data folder, preferences, settings and packaged tables live in a temporary
// folder of the test's own, so that tests run side by side and never touch the user's files.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "core/CoreServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Preferences.h"
#include "engine/io/Reachability.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "tests/engine/io/TempFolder.h"

namespace coretest {

using engine::testing::ReadText;
using engine::testing::TempFolder;
using engine::testing::WriteText;

class CoreTestBed {
  public:
    // Offline and without packaged tables until a test writes some with WriteTable.
    CoreTestBed() {
        engine::Engine::SetCurrent(&engine);
        engine::Log::SetEcho(false);
        engine::Log::ClearCapture();
        CoreServices::Install(engine, std::make_unique<engine::DataFolder>(dataFolder()));
        CoreServices::Install(engine,
                              std::make_unique<engine::Preferences>(folder.Path() / "preferences.json"));
        auto settings = std::make_unique<engine::Settings>();
        CoreServices::DefineSettings(*settings);
        engine::LaunchOptions options;
        options.settingsFile = (folder.Path() / "settings.json").string();
        WriteText(options.settingsFile, "{}");
        settings->Load(options, [](const std::string&) { return std::nullopt; });
        CoreServices::Install(engine, std::move(settings));
        CoreServices::Install(
            engine, std::make_unique<engine::Resources>(std::vector<std::filesystem::path>{resourceRoot()}));
        SetOnline(false);
    }

    std::filesystem::path dataFolder() const { return folder.Path() / "data"; }
    std::filesystem::path resourceRoot() const { return folder.Path() / "packaged"; }
    std::filesystem::path savePath() const { return dataFolder() / "data.json"; }
    std::filesystem::path versionPath() const { return dataFolder() / "version.txt"; }
    engine::Preferences& preferences() { return CoreServices::Preferences(engine); }

    // A packaged table such as "FileRef/imageref".
    void WriteTable(const std::string& resourcePath, const std::string& json) const {
        WriteText(resourceRoot() / (resourcePath + ".json"), json);
    }
    void WriteSave(const std::string& json) const { WriteText(savePath(), json); }
    void SetOnline(bool online) {
        CoreServices::Install(engine, std::make_unique<engine::Reachability>(
                                          online ? engine::NetworkMode::Online : engine::NetworkMode::Offline,
                                          std::vector<std::string>{}));
    }

    // A background writer whose writes wait until `released` is ready: a disk slow for as long as the
    // test likes. Gives the promise whose fulfilment lets them land.
    std::promise<void> InstallHeldWriter() {
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        CoreServices::Install(engine, std::make_unique<engine::FileWriter>(
                                          [released](const std::filesystem::path& path,
                                                     std::string_view bytes, engine::FileAccess access) {
                                              released.wait();
                                              return engine::AtomicFile::Write(path, bytes, access);
                                          }));
        return release;
    }

    TempFolder folder;
    engine::Engine engine;
    engine::HeadlessRunner runner{engine};
};

}  // namespace coretest
