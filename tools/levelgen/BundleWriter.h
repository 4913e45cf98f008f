// Our content-bundle format: a zip archive with "manifest.json" listing its sprites and the sprites' PNG
// files, stored uncompressed (PNG is compressed already). Entry times are fixed so that the same content
// gives the same bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace levelgen {

inline constexpr int kBundleFormatVersion = 1;

struct BundleAsset {
    std::string name;
    std::string file;
    const std::vector<uint8_t>* bytes = nullptr;
};

std::string BundleManifest(const std::vector<BundleAsset>& assets);

// False with error set when the archive cannot be written.
bool WriteBundle(const std::filesystem::path& path, const std::vector<BundleAsset>& assets,
                 std::string& error);

}  // namespace levelgen
