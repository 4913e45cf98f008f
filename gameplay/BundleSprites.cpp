/*
 * Turns a bundle's picture into a sprite by handing its pixels to a texture; a missing bundle,
 * unusable picture or failed texture gives null.
 */
#include "gameplay/BundleSprites.h"

#include "engine/bundle/ContentBundle.h"
#include "engine/render/Texture.h"

engine::SpritePtr BundleSprites::Load(const engine::ContentBundle* bundle, std::string_view name) {
    if (!bundle) return nullptr;
    return FromPicture(bundle->LoadSprite(name, engine::PixelOrder::Argb32), std::string(name));
}

engine::SpritePtr BundleSprites::FromPicture(std::shared_ptr<engine::DecodedImage> picture,
                                             std::string name) {
    if (!picture || picture->empty() || picture->order != engine::PixelOrder::Argb32) return nullptr;
    engine::TexturePtr texture =
        engine::Texture::AdoptArgb32(picture->width, picture->height, std::move(picture->pixels));
    // The pixels were handed over, so other holders of this shared picture must not see its old
    // size. It is used up even when no texture results.
    picture->width = picture->height = 0;
    if (!texture) return nullptr;
    return engine::Sprite::FromTexture(std::move(texture), std::move(name));
}
