// The application's private data folder (save file, version file, caches): whole-file reads and
// crash-safe writes by name. Errors come back as text for the caller to log; nothing is thrown.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/CommandLine.h"

namespace engine {

class DataFolder {
  public:
    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // $XDG_DATA_HOME/spotwell, else ~/.local/share/spotwell.
    static std::filesystem::path DefaultRoot(const EnvironmentReader& environment = ReadProcessEnvironment);
    // The --data-dir folder when one was given, else the default.
    static DataFolder ForLaunch(const LaunchOptions& options,
                                const EnvironmentReader& environment = ReadProcessEnvironment);

    const std::filesystem::path& Root() const { return root_; }
    // Root joined with the name; empty for a name that would lead outside the folder (absolute, "..").
    std::filesystem::path PathOf(std::string_view name) const;
    bool Exists(std::string_view name) const;

    // The whole file; none with the reason in *error when it is missing or cannot be read.
    std::optional<std::string> Read(std::string_view name, std::string* error = nullptr) const;
    // Creates or replaces the file atomically, creating the folder (and subfolders of the name) first.
    // Gives none on success, else the reason.
    std::optional<std::string> Write(std::string_view name, std::string_view bytes) const;
    // Deletes the file; a file that is not there is no error. Gives none on success, else the reason.
    std::optional<std::string> Delete(std::string_view name) const;

  private:
    std::filesystem::path root_;
};

}  // namespace engine
