#include "engine/bundle/SpriteDecoder.h"

#include "engine/bundle/ContentBundle.h"
#include "engine/core/Engine.h"
#include "engine/platform/EngineService.h"

namespace engine {

SpriteDecoder::SpriteDecoder(Engine& engine) : engine_(engine) { engine_.AddSystem(*this); }

SpriteDecoder::~SpriteDecoder() { engine_.RemoveSystem(*this); }

SpriteDecoder& SpriteDecoder::Of(Engine& engine) {
    if (SpriteDecoder* decoder = FindService<SpriteDecoder>(engine)) return *decoder;
    return InstallService(engine, "SpriteDecoder", std::make_unique<SpriteDecoder>(engine));
}

void SpriteDecoder::Decode(Bundles bundles, std::string name, Done done) {
    ++pending_;
    worker_.Post(
        [this, bundles = std::move(bundles), name = std::move(name), done = std::move(done)]() mutable {
            std::shared_ptr<DecodedImage> picture;
            for (const auto& bundle : bundles) {
                if (bundle) picture = bundle->LoadSprite(name, PixelOrder::Argb32);
                if (picture) break;
            }
            results_.Post([this, picture = std::move(picture), done = std::move(done)]() mutable {
                --pending_;
                if (done) done(std::move(picture));
            });
        });
}

void SpriteDecoder::BeginFrame() { results_.Drain(); }

}  // namespace engine
