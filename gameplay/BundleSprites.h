// Pictures of the loaded picture bundles as sprites the interface can draw.
#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {
class ContentBundle;
}

class BundleSprites {
  public:
    // None when there is no bundle or it holds no such sprite.
    static engine::SpritePtr Load(const engine::ContentBundle* bundle, std::string_view name);
};
