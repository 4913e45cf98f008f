#include "gameplay/BundleSprites.h"

#include <cstring>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/bundle/ContentBundle.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

engine::SpritePtr BundleSprites::Load(const engine::ContentBundle* bundle, std::string_view name) {
    if (!bundle) return nullptr;
    const std::shared_ptr<const engine::DecodedImage> picture = bundle->LoadSprite(name);
    if (!picture || picture->empty()) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, picture->width, picture->height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        engine::Log::Error(std::string("No memory for the picture ") + std::string(name) + ": " +
                           SDL_GetError());
        return nullptr;
    }
    const auto* source = picture->pixels.data();
    auto* target = static_cast<uint8_t*>(surface->pixels);
    const size_t rowBytes = static_cast<size_t>(picture->stride());
    for (int row = 0; row < picture->height; ++row) {
        std::memcpy(target + static_cast<size_t>(row) * static_cast<size_t>(surface->pitch),
                    source + static_cast<size_t>(row) * rowBytes, rowBytes);
    }
    return engine::Sprite::FromTexture(std::make_shared<engine::Texture>(surface), std::string(name));
}
