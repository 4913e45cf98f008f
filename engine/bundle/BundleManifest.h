// The table of contents of a content bundle: "manifest.json" at the archive's root, naming every
// asset with its type and the archive file that holds it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BundleAsset {
    std::string name;
    std::string type;  // "Sprite" for pictures
    std::string file;  // entry name inside the archive
};

constexpr const char* kBundleManifestFile = "manifest.json";
constexpr const char* kSpriteAssetType = "Sprite";

// {"format":"spotwell-bundle","version":1,"assets":[{"name":..,"type":..,"file":..},...]}; the
// assets in file order, or none with the reason in `error`.
std::optional<std::vector<BundleAsset>> ParseBundleManifest(std::string_view text, std::string& error);

}  // namespace engine
