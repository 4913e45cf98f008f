// Pictures of the loaded picture bundles as sprites the interface can draw.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/bundle/DecodedImage.h"
#include "engine/render/Sprite.h"

namespace engine {
class ContentBundle;
}

class BundleSprites {
  public:
    // None when there is no bundle or it holds no such sprite. Decodes on the calling thread.
    static engine::SpritePtr Load(const engine::ContentBundle* bundle, std::string_view name);
    // The sprite of a picture decoded in PixelOrder::Argb32, whose pixels its texture takes over (the
    // picture is left empty); none without a picture.
    static engine::SpritePtr FromPicture(std::shared_ptr<engine::DecodedImage> picture, std::string name);
};
