// Packaged resources: files found by resource path ("FileRef/imageref") in an ordered list of root
// folders, the committed resources first and the generated content after them. Paths that could lead
// outside a root are refused.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
  public:
    explicit Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

    // The repository's resources/ folder, then the build's generated content/packaged folder.
    static std::vector<std::filesystem::path> DefaultRoots();

    // The first existing file for the path with one of the extensions (".png"; "" for the exact name),
    // trying every extension in the first root before the next root. None when there is no such file;
    // a refused path (absolute, "..") also logs an error.
    std::optional<std::filesystem::path> Find(std::string_view resourcePath,
                                              std::initializer_list<std::string_view> extensions) const;
    // A text asset: the path with ".json", ".xml", ".txt", or as it is; a leading UTF-8 byte-order mark
    // is dropped. None when there is none (or it cannot be read, which is logged).
    std::optional<std::string> Text(std::string_view resourcePath) const;

  private:
    std::optional<std::string> ReadFound(const std::optional<std::filesystem::path>& file) const;

    std::vector<std::filesystem::path> roots_;
};

}  // namespace engine
