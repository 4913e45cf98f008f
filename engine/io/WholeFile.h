// Whole-file reads, and moving a damaged file aside so that it is kept rather than overwritten.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct FileReadResult {
    std::optional<std::string> bytes;  // none when the file could not be read
    bool missing = false;              // the file does not exist, which most callers do not count as an error
    std::string error;                 // why it could not be read
};

class WholeFile {
  public:
    static FileReadResult Read(const std::filesystem::path& path);

    // Renames `path` to `path` + ".corrupt", or ".corrupt.1", ".corrupt.2" ... when that name is taken:
    // an earlier damaged file is never replaced. Gives the new path, or none with the reason in *error.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string* error);
};

}  // namespace engine
