// The preference store: integers and texts by key, kept in memory and written to one file in the
// user's config folder when something changed. The frame loop hands the changes to the background
// writer at the end of every frame (or calls FlushIfDirty() where there is none) and at exit. Main
// thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/CommandLine.h"
#include "engine/io/KeyValueFile.h"

namespace engine {

class FileWriter;

class Preferences {
  public:
    // Loads the file; a missing file is an empty store, a damaged one is moved aside (error logged).
    explicit Preferences(std::filesystem::path file);

    // $XDG_CONFIG_HOME/spotwell/preferences.json, else ~/.config/spotwell/preferences.json.
    static std::filesystem::path DefaultPath(const EnvironmentReader& environment = ReadProcessEnvironment);

    // A key that is missing or holds the other type gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    bool IsDirty() const { return dirty_; }
    // Writes the file now when something changed since the last write. Gives none on success (or when
    // nothing changed), else the reason; the store then stays dirty so that a later flush tries again.
    std::optional<std::string> Flush();
    // Flush(), logging a failure once until a write succeeds again.
    void FlushIfDirty();
    // When something changed, queues the whole store on `writer` and returns at once; the file is
    // replaced crash-safely in the writer's order, and the writer logs a failure.
    void HandTo(FileWriter& writer);

    const std::filesystem::path& Path() const { return file_.Path(); }

  private:
    void Set(std::string_view key, KeyValue value);
    // Logged once until a write succeeds again.
    void ReportFailure(const std::string& error);

    KeyValueFile file_;
    KeyValueMap entries_;
    bool dirty_ = false;
    bool failureLogged_ = false;
};

}  // namespace engine
