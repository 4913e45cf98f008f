// The game's configuration values.
#include "engine/io/Settings.h"

#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/io/JsonNode.h"
#include "engine/io/UserFolders.h"
#include "engine/io/WholeFile.h"

namespace engine {

namespace {

// The file's value as text: strings as they are, numbers and booleans as written.
bool ValueText(const JsonNode& value, std::string& out) {
    if (!value.IsString() && !value.IsNumber() && !value.IsBool()) return false;
    out = value.AsString();
    return true;
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void Settings::Define(std::string key, std::string defaultValue) {
    defaults_[std::move(key)] = std::move(defaultValue);
}

std::filesystem::path Settings::DefaultFile(const EnvironmentReader& environment) {
    return UserFolders::AppConfigFolder(environment) / "settings.json";
}

std::string Settings::EnvironmentName(std::string_view key) {
    std::string name = "SPOTWELL_";
    for (char c : key)
        name.push_back(c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return name;
}

void Settings::Load(const LaunchOptions& options, const EnvironmentReader& environment) {
    environment_ = environment;
    fileValues_.clear();
    commandLineValues_.clear();
    bool explicitFile = !options.settingsFile.empty();
    LoadFile(explicitFile ? std::filesystem::path(options.settingsFile) : DefaultFile(environment),
             explicitFile);
    for (const auto& [key, value] : options.settings) {
        if (!IsDefined(key)) {
            Log::Error("Unknown setting \"" + key + "\" given with --set is ignored.");
            continue;
        }
        commandLineValues_[key] = value;
    }
}

void Settings::LoadFile(const std::filesystem::path& file, bool mustExist) {
    FileReadResult read = WholeFile::Read(file);
    if (!read.bytes) {
        if (!read.missing || mustExist)
            Log::Error("Settings file cannot be read, defaults apply: " + read.error);
        return;
    }
    std::string reason;
    std::optional<JsonNode> root = JsonNode::Parse(*read.bytes, &reason);
    if (!root || !root->IsObject()) {
        Log::Error("Settings file " + file.string() + " is not a JSON object of settings; defaults apply.");
        return;
    }
    for (const std::string& key : root->Keys()) {
        std::string value;
        if (!IsDefined(key)) {
            Log::Error("Unknown setting \"" + key + "\" in " + file.string() + " is ignored.");
        } else if (!ValueText((*root)[key], value)) {
            Log::Error("Setting \"" + key + "\" in " + file.string() +
                       " must be a text, number or true/false.");
        } else {
            fileValues_[key] = std::move(value);
        }
    }
}

std::string Settings::Get(std::string_view key) const {
    auto defined = defaults_.find(key);
    if (defined == defaults_.end()) {
        Log::Error("Setting \"" + std::string(key) + "\" is not defined.");
        return {};
    }
    if (auto given = commandLineValues_.find(key); given != commandLineValues_.end()) return given->second;
    if (auto fromEnvironment = environment_(EnvironmentName(key))) return *fromEnvironment;
    if (auto fromFile = fileValues_.find(key); fromFile != fileValues_.end()) return fromFile->second;
    return defined->second;
}

int Settings::GetInt(std::string_view key) const {
    std::string value = Get(key);
    if (auto number = WholeNumber(value)) return *number;
    if (IsDefined(key))
        Log::Error("Setting \"" + std::string(key) + "\" is not a whole number; its default applies.");
    auto defined = defaults_.find(key);
    if (defined == defaults_.end()) return 0;
    return WholeNumber(defined->second).value_or(0);
}

}  // namespace engine
