// Names that stay inside their root folder.
#include "engine/io/RelativePath.h"

namespace engine {

bool HasParentPart(std::string_view path) {
    std::size_t start = 0;
    // The test is <= so that the empty part after a trailing slash gets its turn; the last part
    // sets start to size + 1, which ends the loop. Parts are compared whole: "a/../b" is caught,
    // "a..b" is not.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

std::optional<std::filesystem::path> RelativePathInside(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_path() || HasParentPart(name)) return std::nullopt;
    // "." and "./" would name the root folder itself, so at least one real part is required.
    bool namesSomething = false;
    for (const auto& part : path) {
        if (!part.empty() && part != ".") namesSomething = true;
    }
    if (!namesSomething) return std::nullopt;
    return path;
}

}  // namespace engine
