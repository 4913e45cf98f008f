// The sprite manifest written beside the sprites.
#include "tools/artgen/Manifest.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace artgen {

// Builds the manifest as JSON text in memory, then writes that text to a file in one go. The
// ordered JSON type keeps keys in the order they are assigned, so the same sprite list gives the
// same text.
std::string ManifestJson(const SpriteList& sprites) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Sprite& sprite : sprites) {
        nlohmann::ordered_json entry;
        entry["name"] = sprite.name;
        entry["file"] = sprite.name + ".png";
        entry["width"] = sprite.width;
        entry["height"] = sprite.height;
        // The key is left out, not written as null, when a sprite has no border.
        if (sprite.border) {
            entry["border"] = {{"left", sprite.border->left},
                               {"top", sprite.border->top},
                               {"right", sprite.border->right},
                               {"bottom", sprite.border->bottom}};
        }
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json manifest;
    manifest["sprites"] = std::move(list);
    return manifest.dump(2) + "\n";
}

bool WriteManifest(const std::filesystem::path& path, const SpriteList& sprites) {
    // Binary mode keeps the newlines as they are on every platform; the folder must already exist.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file << ManifestJson(sprites);
    return static_cast<bool>(file);
}

}  // namespace artgen
