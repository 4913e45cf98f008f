// Names of files inside a root folder (the data folder, the resource roots) that cannot lead outside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Whether a "/"-separated path, absolute or relative, holds a ".." part that could climb out of its root.
bool HasParentPart(std::string_view path);

// The name as a relative path, or none when it is empty, absolute, holds a ".." part or a NUL byte.
std::optional<std::filesystem::path> RelativePathInside(std::string_view name);

}  // namespace engine
