// The application's private data folder.
#include "engine/io/DataFolder.h"

#include <system_error>

#include "engine/io/AtomicFile.h"
#include "engine/io/RelativePath.h"
#include "engine/io/UserFolders.h"
#include "engine/io/WholeFile.h"

namespace engine {

namespace {

std::string Refused(std::string_view name) {
    return "Refused data file name \"" + std::string(name) + "\": it must stay inside the data folder";
}

}  // namespace

std::filesystem::path DataFolder::DefaultRoot(const EnvironmentReader& environment) {
    return UserFolders::AppDataFolder(environment);
}

DataFolder DataFolder::ForLaunch(const LaunchOptions& options, const EnvironmentReader& environment) {
    // A folder given in the launch options wins; the environment is consulted only without one.
    if (!options.dataDir.empty()) return DataFolder(options.dataDir);
    return DataFolder(DefaultRoot(environment));
}

std::filesystem::path DataFolder::PathOf(std::string_view name) const {
    auto relative = RelativePathInside(name);
    // An empty path marks a refused name. Exists, Read, Write and Delete test for it before they
    // touch the disk, and a new method that uses PathOf must do the same.
    if (!relative) return {};
    return root_ / *relative;
}

bool DataFolder::Exists(std::string_view name) const {
    std::filesystem::path path = PathOf(name);
    std::error_code ignored;
    // A folder of that name counts as not existing, and so does a file whose status cannot be
    // read.
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view name, std::string* error) const {
    std::filesystem::path path = PathOf(name);
    if (path.empty()) {
        if (error != nullptr) *error = Refused(name);
        return std::nullopt;
    }
    FileReadResult result = WholeFile::Read(path);
    // `error` may be null and is set only on failure; after a successful read it keeps whatever
    // the caller had in it.
    if (!result.bytes && error != nullptr) *error = result.error;
    return std::move(result.bytes);
}

std::optional<std::string> DataFolder::Write(std::string_view name, std::string_view bytes) const {
    std::filesystem::path path = PathOf(name);
    if (path.empty()) return Refused(name);
    // AtomicFile::Write needs an existing folder, so the parents are made first. On success
    // CreateFolders gives none and the write goes ahead.
    if (auto error = AtomicFile::CreateFolders(path.parent_path())) return error;
    return AtomicFile::Write(path, bytes);
}

std::optional<std::string> DataFolder::Delete(std::string_view name) const {
    std::filesystem::path path = PathOf(name);
    if (path.empty()) return Refused(name);
    std::error_code error;
    // std::filesystem::remove would also delete an empty folder, so folders are turned away first.
    if (std::filesystem::is_directory(path, error))
        return "Cannot delete " + path.string() + ": it is a folder";
    std::filesystem::remove(path, error);
    // Removing a file that does not exist sets no error, so deleting a missing name succeeds.
    if (error) return "Cannot delete " + path.string() + ": " + error.message();
    return std::nullopt;
}

}  // namespace engine
