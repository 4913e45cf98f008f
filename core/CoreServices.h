// The run's preference store, private data folder and configuration values, as the game's core
// reaches them: engine services that the program installs at start-up (tests install their own).
// A first use with none installed installs the defaults of the running desktop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/CommandLine.h"

namespace engine {
class DataFolder;
class Engine;
class FileWriter;
class Preferences;
class Reachability;
class Resources;
class Settings;
}  // namespace engine

class CoreServices {
  public:
    // The game API server ("rootApi": scheme and host) and the picture bundles' host (host only:
    // the bundle addresses put "https://" before it). Both default to the local asset host.
    static constexpr const char* API_HOST_SETTING = "api-host";
    static constexpr const char* ASSET_HOST_SETTING = "asset-host";
    // "online" or "offline" pins the network-reachability flag; "auto" asks the machine.
    static constexpr const char* NETWORK_SETTING = "network";
    // An extra certificate authority that every web client trusts besides the system's (the local
    // asset host's); empty trusts the system's only.
    static constexpr const char* CA_FILE_SETTING = "ca-file";

    static engine::Preferences& Preferences(engine::Engine& engine);
    static engine::DataFolder& DataFolder(engine::Engine& engine);
    static engine::Settings& Settings(engine::Engine& engine);
    // The packaged text resources: the repository's resources, then the generated content.
    static engine::Resources& Resources(engine::Engine& engine);
    // Reachability of the network, the two configured hosts counting as reachable on loopback.
    static engine::Reachability& Reachability(engine::Engine& engine);
    // The running engine's data folder as text, without a trailing "/". The folder is made when it
    // is not there yet, as a device's private data folder always exists.
    static std::string DataFolderPath();
    // The thread that writes the player's save off the frame; none unless installed (a launch
    // installs one), and the save is then written where it is made.
    static engine::FileWriter* FileWriter(const engine::Engine& engine);

    // The stores of a launch: the --data-dir folder (else the desktop's data folder), the
    // preferences inside a given --data-dir (else in the desktop's config folder), and the settings
    // with the core's keys and those of `defineMoreSettings` defined, then loaded from the launch's
    // sources; or the settings the caller loaded (and checked) already.
    static void InstallForLaunch(engine::Engine& engine, const engine::LaunchOptions& options,
                                 const std::function<void(engine::Settings&)>& defineMoreSettings = {});
    static void InstallForLaunch(engine::Engine& engine, const engine::LaunchOptions& options,
                                 std::unique_ptr<engine::Settings> settings);
    // The settings with the core's keys and those of `defineMoreSettings` defined, then loaded from
    // the launch's sources.
    static std::unique_ptr<engine::Settings> LoadSettings(
        const engine::LaunchOptions& options,
        const std::function<void(engine::Settings&)>& defineMoreSettings = {});
    static void Install(engine::Engine& engine, std::unique_ptr<engine::Preferences> preferences);
    static void Install(engine::Engine& engine, std::unique_ptr<engine::DataFolder> dataFolder);
    static void Install(engine::Engine& engine, std::unique_ptr<engine::Settings> settings);
    static void Install(engine::Engine& engine, std::unique_ptr<engine::Resources> resources);
    static void Install(engine::Engine& engine, std::unique_ptr<engine::Reachability> reachability);
    static void Install(engine::Engine& engine, std::unique_ptr<engine::FileWriter> writer);

    // Defines the core's configuration keys; call it before the settings are loaded.
    static void DefineSettings(engine::Settings& settings);
};
