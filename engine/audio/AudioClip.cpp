/*
 * Only the last extension goes: "a.b.wav" gives "a.b".
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

namespace engine {

std::string AudioClip::NameFromPath(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace engine
