// Where this user's configuration and application data live: the XDG base folders, with the usual
// fallbacks under the home folder.
#pragma once

#include <filesystem>

#include "engine/core/CommandLine.h"

namespace engine {

class UserFolders {
  public:
    // $XDG_CONFIG_HOME, else ~/.config (a relative or empty XDG value is ignored, as the XDG rules say).
    static std::filesystem::path ConfigHome(const EnvironmentReader& environment = ReadProcessEnvironment);
    // $XDG_DATA_HOME, else ~/.local/share.
    static std::filesystem::path DataHome(const EnvironmentReader& environment = ReadProcessEnvironment);
    // The game's own folders inside them ("spotwell").
    static std::filesystem::path AppConfigFolder(
        const EnvironmentReader& environment = ReadProcessEnvironment);
    static std::filesystem::path AppDataFolder(const EnvironmentReader& environment = ReadProcessEnvironment);
};

}  // namespace engine
