// Sprites loaded from PNG files, cached by path, with 9-slice borders from a folder manifest.
//
// The manifest is "manifest.json" beside the pictures: {"sprites": [{"name", "border": {"left",
// "top", "right", "bottom"}}]}, borders in pixels, names being file names without ".png".
#pragma once

#include <map>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteLibrary {
  public:
    // `path` names a picture file, with or without its ".png". None (with an error line) when
    // there is no readable picture.
    SpritePtr Load(const std::string& path);
    // Whether a picture exists at `path`, without logging.
    static bool Exists(const std::string& path);
    void Clear() { cache_.clear(); }

  private:
    SpriteBorder BorderFor(const std::string& folder, const std::string& name);

    std::map<std::string, SpritePtr> cache_;
    std::map<std::string, std::map<std::string, SpriteBorder>> manifests_;
};

}  // namespace engine
