/*
 * Resolves a resource path to a .png file and loads it through a sprite library kept as an engine
 * service.
 */
#include "core/PackagedSprites.h"

#include <memory>

#include "core/CoreServices.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/platform/EngineService.h"
#include "engine/render/SpriteLibrary.h"

engine::SpritePtr PackagedSprites::Load(engine::Engine& engine, std::string_view resourcePath) {
    const auto file = CoreServices::Resources(engine).Find(resourcePath, {".png"});
    if (!file || !engine::SpriteLibrary::Exists(file->string())) return nullptr;
    // The library is installed when the first existing picture is asked for; later calls on this
    // engine find it and share it.
    engine::SpriteLibrary* sprites = engine::FindService<engine::SpriteLibrary>(engine);
    if (!sprites) {
        sprites = &engine::InstallService<engine::SpriteLibrary>(engine, "PackagedSprites",
                                                                 std::make_unique<engine::SpriteLibrary>());
    }
    return sprites->Load(file->string());
}
