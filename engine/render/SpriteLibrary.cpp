#include "engine/render/SpriteLibrary.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string PicturePath(const std::string& path) {
    if (fs::path(path).has_extension() && fs::exists(path)) return path;
    return path + ".png";
}

std::map<std::string, SpriteBorder> ReadManifest(const fs::path& file) {
    std::map<std::string, SpriteBorder> borders;
    std::ifstream in(file);
    if (!in) return borders;
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_array()) {
        Log::Error("The sprite manifest '" + file.string() + "' has no sprite list.");
        return borders;
    }
    for (const auto& entry : root["sprites"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
        if (!entry.contains("border") || !entry["border"].is_object()) continue;
        const auto& b = entry["border"];
        auto side = [&](const char* key) {
            return b.contains(key) && b[key].is_number() ? b[key].get<float>() : 0.0f;
        };
        borders[entry["name"].get<std::string>()] = {side("left"), side("bottom"), side("right"),
                                                     side("top")};
    }
    return borders;
}

}  // namespace

bool SpriteLibrary::Exists(const std::string& path) { return fs::is_regular_file(PicturePath(path)); }

SpritePtr SpriteLibrary::Load(const std::string& path) {
    std::string file = PicturePath(path);
    if (auto it = cache_.find(file); it != cache_.end()) return it->second;
    TexturePtr texture = Texture::Load(file);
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
