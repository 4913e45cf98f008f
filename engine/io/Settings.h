// The game's configuration values. The game defines each key with a non-secret default; a value then
// comes from, highest first: --set key=value, the environment (SPOTWELL_ + key upper-cased, '-' as
// '_'), the settings file (--settings FILE, else the user's settings.json), the default. Secrets are
// defined with an empty default and supplied by one of the other three.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/CommandLine.h"

namespace engine {

class Settings {
  public:
    void Define(std::string key, std::string defaultValue);
    bool IsDefined(std::string_view key) const { return defaults_.find(key) != defaults_.end(); }

    // Reads the settings file and takes the --set values; define every key first. A missing default
    // file is fine; a damaged file, a missing --settings file and unknown keys are logged as errors and
    // leave the other sources in force. Values are never logged.
    void Load(const LaunchOptions& options, const EnvironmentReader& environment = ReadProcessEnvironment);

    // The value by precedence; an undefined key logs an error and gives the empty text.
    std::string Get(std::string_view key) const;
    // The value as a whole number; a value that is not one logs an error and gives the default's number.
    int GetInt(std::string_view key) const;

    // $XDG_CONFIG_HOME/spotwell/settings.json, else ~/.config/spotwell/settings.json.
    static std::filesystem::path DefaultFile(const EnvironmentReader& environment = ReadProcessEnvironment);
    // "asset-host" -> "SPOTWELL_ASSET_HOST".
    static std::string EnvironmentName(std::string_view key);

  private:
    using Table = std::map<std::string, std::string, std::less<>>;

    void LoadFile(const std::filesystem::path& file, bool mustExist);

    Table defaults_;
    Table fileValues_;
    Table commandLineValues_;
    EnvironmentReader environment_ = ReadProcessEnvironment;
};

}  // namespace engine
