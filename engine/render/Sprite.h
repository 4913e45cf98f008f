// A sprite: a rectangle of a texture, with the 9-slice border that keeps panel corners sharp.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Pixels from each edge of the sprite that keep their size when it is drawn larger or smaller.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct Sprite {
    std::string name;
    TexturePtr texture;
    // In texture pixels, (0, 0) at the texture's top-left corner.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    SpriteBorder border;

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> FromTexture(TexturePtr texture, std::string name = {});
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
