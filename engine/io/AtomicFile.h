// Crash-safe whole-file replacement: after a crash or power loss the file holds either its old or its
// new content, never a mix or a cut-short copy.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class FileAccess {
    Shared,     // read and write for the owner, read for others (as the user's mask allows)
    OwnerOnly,  // read and write for the owner alone (0600), for credentials
};

class AtomicFile {
  public:
    // Writes a temporary file in the same folder, flushes and syncs it, renames it over `path` and syncs
    // the folder. The folder must exist. Gives none on success, else the reason; `path` is then untouched.
    static std::optional<std::string> Write(const std::filesystem::path& path, std::string_view bytes,
                                            FileAccess access = FileAccess::Shared);

    // Creates the folder and any missing parents, new ones readable by the owner alone.
    static std::optional<std::string> CreateFolders(const std::filesystem::path& folder);

    // Removes the temporary files that Write left in `folder` when its process was killed: those
    // whose writer is no longer running. Gives how many went.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);
};

}  // namespace engine
