// Names that stay inside their root folder.
#include "engine/io/RelativePath.h"

namespace engine {

std::optional<std::filesystem::path> RelativePathInside(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_path()) return std::nullopt;
    bool namesSomething = false;
    for (const auto& part : path) {
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") namesSomething = true;
    }
    if (!namesSomething) return std::nullopt;
    return path;
}

}  // namespace engine
