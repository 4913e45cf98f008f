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

// The file's value as text: strings as they are, numbers and booleans as written, as far as the
// key's type allows them.
bool ValueText(const JsonNode& value, SettingType type, std::string& out) {
    // Only the kind of JSON value is tested; whether a number's text reads as an int is left to
    // WholeNumber. Even Any turns away objects, arrays and null, which have no single text.
    switch (type) {
        case SettingType::Any:
            if (!value.IsString() && !value.IsNumber() && !value.IsBool()) return false;
            break;
        case SettingType::Text:
            if (!value.IsString()) return false;
            break;
        case SettingType::WholeNumber:
            if (!value.IsNumber()) return false;
            break;
    }
    out = value.AsString();
    return true;
}

const char* TypeName(SettingType type) {
    switch (type) {
        case SettingType::Text:
            return "a text";
        case SettingType::WholeNumber:
            return "a whole number";
        case SettingType::Any:
            break;
    }
    return "a text, number or true/false";
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be compared too:
    // "12px" stops at 'p' and is refused. Empty text, a leading space or '+', and a number too
    // large for int are refused as well; "-5" gives -5.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void Settings::Define(std::string key, std::string defaultValue, std::string meaning, SettingType type,
                      SettingCheck check) {
    // A second definition of a key replaces the first entirely, its check included; DefineOnce is
    // the way to keep the earlier one.
    definitions_[std::move(key)] = {std::move(defaultValue), std::move(meaning), type, std::move(check)};
}

void Settings::DefineOnce(std::string key, std::string defaultValue, std::string meaning, SettingType type,
                          SettingCheck check) {
    if (!IsDefined(key))
        Define(std::move(key), std::move(defaultValue), std::move(meaning), type, std::move(check));
}

std::filesystem::path Settings::DefaultFile(const EnvironmentReader& environment) {
    return UserFolders::AppConfigFolder(environment) / "settings.json";
}

std::string Settings::EnvironmentName(std::string_view key) {
    std::string name = "SPOTWELL_";
    // toupper is undefined for negative values other than EOF, which a plain char above 0x7F can
    // be, hence the cast to unsigned char first.
    for (char c : key)
        name.push_back(c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return name;
}

void Settings::Load(const LaunchOptions& options, const EnvironmentReader& environment) {
    // Kept because Get and SourceOf ask the environment at each call; no snapshot of it is taken
    // here.
    environment_ = environment;
    // Starting from empty tables lets Load run again without values or refusals left from an
    // earlier file or command line.
    fileValues_.clear();
    commandLineValues_.clear();
    fileRefusals_.clear();
    bool explicitFile = !options.settingsFile.empty();
    LoadFile(explicitFile ? std::filesystem::path(options.settingsFile) : DefaultFile(environment),
             explicitFile);
    for (const auto& [key, value] : options.settings) {
        // Keys are judged against the definitions present now, so a key defined after Load would
        // already have lost its --set and file values.
        if (!IsDefined(key)) {
            Log::Error("Unknown setting \"" + key + "\" given with --set is ignored.");
            continue;
        }
        commandLineValues_[key] = value;
    }
}

void Settings::LoadFile(const std::filesystem::path& file, bool mustExist) {
    // Set before the read, since SourceOf names this file for values that came from it.
    file_ = file;
    FileReadResult read = WholeFile::Read(file);
    if (!read.bytes) {
        // Only a default file that does not exist stays silent. One that exists but cannot be read
        // is logged, whichever way it was chosen.
        if (!read.missing || mustExist)
            Log::Error("Settings file cannot be read, defaults apply: " + read.error);
        return;
    }
    std::string reason;
    std::optional<JsonNode> root = JsonNode::Parse(*read.bytes, &reason);
    // A text such as [1, 2] is valid JSON but has no keys to take settings from, so it is turned
    // away like a damaged file.
    if (!root || !root->IsObject()) {
        Log::Error("Settings file " + file.string() + " is not a JSON object of settings; defaults apply.");
        return;
    }
    for (const std::string& key : root->Keys()) {
        std::string value;
        auto definition = definitions_.find(key);
        if (definition == definitions_.end()) {
            Log::Error("Unknown setting \"" + key + "\" in " + file.string() + " is ignored.");
        } else if (!ValueText((*root)[key], definition->second.type, value)) {
            std::string refusal = "Setting \"" + key + "\" in " + file.string() + " must be " +
                                  TypeName(definition->second.type) + ".";
            // A typed key's refusal reaches the user through Refusals(); an untyped one is only logged.
            if (definition->second.type == SettingType::Any) {
                Log::Error(refusal);
            } else {
                // The refused value is not stored, so Get passes on to the default unless --set or
                // the environment gives one. The refusal itself stands either way, because
                // Refusals copies this list without looking at the other sources.
                fileRefusals_.push_back(refusal);
            }
        } else {
            fileValues_[key] = std::move(value);
        }
    }
}

std::string Settings::Get(std::string_view key) const {
    auto defined = definitions_.find(key);
    // Checked before any source, so an environment variable that happens to match cannot give a
    // value to an undefined key.
    if (defined == definitions_.end()) {
        Log::Error("Setting \"" + std::string(key) + "\" is not defined.");
        return {};
    }
    // The order of these lookups is the precedence. Each asks whether a value is present, not
    // whether it has text, so an empty value given with --set still wins over the file and the
    // default.
    if (auto given = commandLineValues_.find(key); given != commandLineValues_.end()) return given->second;
    if (auto fromEnvironment = environment_(EnvironmentName(key))) return *fromEnvironment;
    if (auto fromFile = fileValues_.find(key); fromFile != fileValues_.end()) return fromFile->second;
    return defined->second.defaultValue;
}

// Must test the sources in the same order as Get, or a refusal would blame the wrong one. It has
// no test for undefined keys; Refusals passes only defined ones.
std::string Settings::SourceOf(std::string_view key) const {
    if (commandLineValues_.count(key)) return "--set";
    if (environment_(EnvironmentName(key))) return EnvironmentName(key);
    if (fileValues_.count(key)) return file_.string();
    return "its default";
}

std::vector<std::string> Settings::Refusals() const {
    std::vector<std::string> refusals = fileRefusals_;
    for (const auto& [key, definition] : definitions_) {
        // Calling an empty std::function throws, and a key defined without a check holds one.
        if (!definition.check) continue;
        // The check sees only the value in force: a bad one in the file passes unnoticed when
        // --set overrides it. Defaults are checked as well, so a key with an empty default and a
        // check that refuses empty text must be supplied by another source.
        std::string reason = definition.check(Get(key));
        if (!reason.empty())
            refusals.push_back("Setting \"" + key + "\" (from " + SourceOf(key) + "): " + reason);
    }
    return refusals;
}

std::string Settings::Describe() const {
    std::string text;
    for (const auto& [key, definition] : definitions_) {
        std::string shown = definition.defaultValue.empty() ? "(empty)" : definition.defaultValue;
        text += "  " + key + " = " + shown + "\n      " + definition.meaning + "\n";
    }
    return text;
}

SettingCheck Settings::OneOf(std::vector<std::string> allowed) {
    // The list is moved into the returned function, which lives on in the definition after OneOf
    // has returned.
    return [allowed = std::move(allowed)](const std::string& value) -> std::string {
        std::string list;
        for (const std::string& choice : allowed) {
            if (value == choice) return {};
            // The choices are gathered while comparing, for use only if none matches: with "low"
            // and "high" allowed, "mid" gives "'mid' is not allowed; use one of low, high."
            list += (list.empty() ? "" : ", ") + choice;
        }
        return "'" + value + "' is not allowed; use one of " + list + ".";
    };
}

SettingCheck Settings::HttpsAddress(bool schemeOptional) {
    return [schemeOptional](const std::string& value) -> std::string {
        constexpr std::string_view scheme = "https://";
        // Tested first so that plain http gets its own message instead of the general one at the
        // end.
        if (value.rfind("http://", 0) == 0) return "'" + value + "' is plain http; https is required.";
        if (value.rfind(scheme, 0) == 0 && value.size() > scheme.size()) return {};
        if (schemeOptional && !value.empty() && value.find("://") == std::string::npos) return {};
        return "'" + value + "' is not an https address.";
    };
}

SettingCheck Settings::ExistingFileOrEmpty() {
    return [](const std::string& value) -> std::string {
        std::error_code error;
        // With the error code nothing is thrown; a folder or a path that cannot be examined is
        // reported as not existing. A relative path is taken from the current working folder.
        if (value.empty() || std::filesystem::is_regular_file(value, error)) return {};
        return "the file '" + value + "' does not exist.";
    };
}

SettingCheck Settings::PositiveNumber() {
    return [](const std::string& value) -> std::string {
        // "0", "-3" and "2.5" are all refused, and so is anything above the largest int.
        if (auto number = WholeNumber(value); number && *number > 0) return {};
        return "'" + value + "' is not a whole number from 1 up.";
    };
}

int Settings::GetInt(std::string_view key) const {
    std::string value = Get(key);
    if (auto number = WholeNumber(value)) return *number;
    // For an undefined key Get has already logged the error, so this avoids a second, misleading
    // message.
    if (IsDefined(key))
        Log::Error("Setting \"" + std::string(key) + "\" is not a whole number; its default applies.");
    auto defined = definitions_.find(key);
    if (defined == definitions_.end()) return 0;
    // The default is only text and may not be a number either; 0 is the last resort, as it is for
    // an undefined key.
    return WholeNumber(defined->second.defaultValue).value_or(0);
}

}  // namespace engine
