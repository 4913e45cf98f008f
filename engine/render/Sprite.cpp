/*
 * Makes a sprite covering a whole texture, its size read before the pointer moves away; a null
 * texture leaves it 0 by 0.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(TexturePtr texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    if (texture) {
        sprite->width = static_cast<float>(texture->width());
        sprite->height = static_cast<float>(texture->height());
    }
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace engine
