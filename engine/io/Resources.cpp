// Packaged resources.
#include "engine/io/Resources.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/RelativePath.h"
#include "engine/io/WholeFile.h"

namespace engine {

std::vector<std::filesystem::path> Resources::DefaultRoots() {
    // Find returns the first hit, so a file in resources hides one of the same name in packaged.
    return {std::filesystem::path(SPOTWELL_SOURCE_DIR) / "resources",
            std::filesystem::path(SPOTWELL_CONTENT_DIR) / "packaged"};
}

std::optional<std::filesystem::path> Resources::Find(
    std::string_view resourcePath, std::initializer_list<std::string_view> extensions) const {
    auto relative = RelativePathInside(resourcePath);
    if (!relative) {
        Log::Error("Refused resource path \"" + std::string(resourcePath) +
                   "\": it must stay inside the resources");
        return std::nullopt;
    }
    for (const std::filesystem::path& root : roots_) {
        for (std::string_view extension : extensions) {
            std::filesystem::path candidate = root / *relative;
            // += appends without a separator, so "FileRef/imageref" becomes
            // "FileRef/imageref.png". A dot already in the name stays, which replace_extension
            // would cut at.
            candidate += extension;
            // This overload reports through the error code instead of throwing; a candidate that
            // cannot be examined counts as not found and the search goes on.
            std::error_code ignored;
            if (std::filesystem::is_regular_file(candidate, ignored)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Text(std::string_view resourcePath) const {
    // The bare name comes last, so within one root "a.json" wins over a file named just "a".
    std::optional<std::string> text = ReadFound(Find(resourcePath, {".json", ".xml", ".txt", ""}));
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

std::optional<std::string> Resources::ReadFound(const std::optional<std::filesystem::path>& file) const {
    // Find has already logged a refused path, so an absent file passes through silently here.
    if (!file) return std::nullopt;
    FileReadResult read = WholeFile::Read(*file);
    if (!read.bytes) Log::Error("Resource cannot be read: " + read.error);
    return std::move(read.bytes);
}

}  // namespace engine
