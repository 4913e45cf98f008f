// XDG base folders.
#include "engine/io/UserFolders.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

constexpr const char* kAppFolderName = "spotwell";

// Tries HOME, then the user's entry in the password database, and last the current folder, so that
// a path always comes back unless current_path throws.
std::filesystem::path HomeFolder(const EnvironmentReader& environment) {
    if (auto home = environment("HOME"); home && !home->empty()) return *home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry and then leaves found null, so both are
    // tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        // pw_dir points into buffer; the returned path copies the text before buffer is freed.
        return found->pw_dir;
    }
    return std::filesystem::current_path();
}

std::filesystem::path BaseFolder(const EnvironmentReader& environment, const char* variable,
                                 const std::filesystem::path& underHome) {
    // An empty path is not absolute, so this one test covers both empty and relative values.
    if (auto value = environment(variable); value && std::filesystem::path(*value).is_absolute())
        return *value;
    return HomeFolder(environment) / underHome;
}

}  // namespace

std::filesystem::path UserFolders::ConfigHome(const EnvironmentReader& environment) {
    return BaseFolder(environment, "XDG_CONFIG_HOME", ".config");
}

std::filesystem::path UserFolders::DataHome(const EnvironmentReader& environment) {
    return BaseFolder(environment, "XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path UserFolders::AppConfigFolder(const EnvironmentReader& environment) {
    return ConfigHome(environment) / kAppFolderName;
}

std::filesystem::path UserFolders::AppDataFolder(const EnvironmentReader& environment) {
    return DataHome(environment) / kAppFolderName;
}

}  // namespace engine
