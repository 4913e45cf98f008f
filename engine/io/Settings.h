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
#include <vector>

#include "engine/core/CommandLine.h"

namespace engine {

// What a settings file may give for a key: any text, number or true/false, or one kind only.
enum class SettingType { Any, Text, WholeNumber };

// Why a value is not allowed (a full sentence naming the value); empty when it is allowed.
using SettingCheck = std::function<std::string(const std::string& value)>;

class Settings {
  public:
    // `meaning` is the one line that the help text shows beside the key and its default.
    void Define(std::string key, std::string defaultValue, std::string meaning = {},
                SettingType type = SettingType::Any, SettingCheck check = {});
    // Define for a layer whose keys may be defined already: an earlier definition is kept.
    void DefineOnce(std::string key, std::string defaultValue, std::string meaning = {},
                    SettingType type = SettingType::Any, SettingCheck check = {});
    bool IsDefined(std::string_view key) const { return definitions_.find(key) != definitions_.end(); }

    // Reads the settings file and takes the --set values; define every key first. A missing default
    // file is fine; a damaged file, a missing --settings file and unknown keys are logged as errors and
    // leave the other sources in force. Values are never logged.
    void Load(const LaunchOptions& options, const EnvironmentReader& environment = ReadProcessEnvironment);

    // The value by precedence; an undefined key logs an error and gives the empty text.
    std::string Get(std::string_view key) const;
    // The value as a whole number; a value that is not one logs an error and gives the default's number.
    int GetInt(std::string_view key) const;

    // One line per value that is not allowed, naming the key and where the value came from (the
    // program refuses to start on any); empty when all are. Call after Load.
    std::vector<std::string> Refusals() const;
    // Every key with its default and meaning, one per line, for the help text.
    std::string Describe() const;

    // Checks for Define: one of the texts given; an https address (an http:// one is told that
    // https is required); a file that exists (the empty text allowed); a whole number from 1.
    static SettingCheck OneOf(std::vector<std::string> allowed);
    static SettingCheck HttpsAddress(bool schemeOptional);
    static SettingCheck ExistingFileOrEmpty();
    static SettingCheck PositiveNumber();

    // $XDG_CONFIG_HOME/spotwell/settings.json, else ~/.config/spotwell/settings.json.
    static std::filesystem::path DefaultFile(const EnvironmentReader& environment = ReadProcessEnvironment);
    // "asset-host" -> "SPOTWELL_ASSET_HOST".
    static std::string EnvironmentName(std::string_view key);

  private:
    using Table = std::map<std::string, std::string, std::less<>>;
    struct Definition {
        std::string defaultValue;
        std::string meaning;
        SettingType type = SettingType::Any;
        SettingCheck check;
    };

    void LoadFile(const std::filesystem::path& file, bool mustExist);
    // Where the value in force comes from, as the refusal names it.
    std::string SourceOf(std::string_view key) const;

    std::map<std::string, Definition, std::less<>> definitions_;
    std::vector<std::string> fileRefusals_;
    std::filesystem::path file_;
    Table fileValues_;
    Table commandLineValues_;
    EnvironmentReader environment_ = ReadProcessEnvironment;
};

}  // namespace engine
