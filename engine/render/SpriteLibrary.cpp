/*
 * Turns a picture path into a sprite with its 9-slice border. Load resolves the path to a file
 * name, looks that up in the cache, and on a miss reads the texture and asks BorderFor for the
 * border. Manifests are parsed once per folder and outlive Clear, which empties the sprite cache
 * alone.
 */
#include "engine/render/SpriteLibrary.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/JsonNode.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string PicturePath(const std::string& path) {
    // The file must exist too, since a dot in a plain name also counts as an extension: "v1.5"
    // becomes "v1.5.png" unless a file "v1.5" is there.
    if (fs::path(path).has_extension() && fs::exists(path)) return path;
    return path + ".png";
}

std::map<std::string, SpriteBorder> ReadManifest(const fs::path& file) {
    std::map<std::string, SpriteBorder> borders;
    std::ifstream in(file, std::ios::binary);
    // A missing manifest logs nothing; BorderFor keeps the empty map, so the folder is not tried
    // again.
    if (!in) return borders;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string parseError;
    std::optional<JsonNode> root = JsonNode::Parse(text, &parseError);
    const JsonNode sprites = root ? (*root)["sprites"] : JsonNode();
    if (!sprites.IsArray()) {
        Log::Error("The sprite manifest '" + file.string() + "' has no sprite list.");
        return borders;
    }
    for (std::size_t i = 0; i < sprites.Size(); ++i) {
        const JsonNode entry = sprites[i];
        const JsonNode border = entry["border"];
        if (!entry["name"].IsString() || !border.IsObject()) continue;
        auto side = [&](const char* key) { return border[key].AsFloat(0.0f); };
        // The values follow the field order of SpriteBorder; a repeated name keeps its last entry.
        borders[entry["name"].AsString()] = {side("left"), side("bottom"), side("right"), side("top")};
    }
    return borders;
}

}  // namespace

bool SpriteLibrary::Exists(const std::string& path) { return fs::is_regular_file(PicturePath(path)); }

SpritePtr SpriteLibrary::Load(const std::string& path) {
    std::string file = PicturePath(path);
    if (auto it = cache_.find(file); it != cache_.end()) return it->second;
    TexturePtr texture = Texture::Load(file);
    // A failure is not cached, so the next call tries the file again.
    if (!texture) return nullptr;
    fs::path p(file);
    SpritePtr sprite = Sprite::FromTexture(texture, p.stem().string());
    sprite->border = BorderFor(p.parent_path().string(), sprite->name);
    cache_[file] = sprite;
    return sprite;
}

SpriteBorder SpriteLibrary::BorderFor(const std::string& folder, const std::string& name) {
    auto it = manifests_.find(folder);
    if (it == manifests_.end())
        it = manifests_.emplace(folder, ReadManifest(fs::path(folder) / "manifest.json")).first;
    auto found = it->second.find(name);
    return found == it->second.end() ? SpriteBorder{} : found->second;
}

}  // namespace engine
