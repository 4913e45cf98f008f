// Decodes the pictures of bundle sprites on a worker thread, so that a large picture (about 11 ms
// for a level's 1080 x 720) never holds up a frame. Each result is handed to the main thread at the
// start of a later frame, in the renderer's own pixel layout, ready for a texture to take over.
// Created on first use.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundle/DecodedImage.h"
#include "engine/core/FrameSystem.h"
#include "engine/io/MainThreadQueue.h"
#include "engine/io/Worker.h"

namespace engine {

class ContentBundle;
class Engine;

class SpriteDecoder : public FrameSystem {
  public:
    using Bundles = std::vector<std::shared_ptr<const ContentBundle>>;
    // The picture in PixelOrder::Argb32, or none when no bundle yields one.
    using Done = std::function<void(std::shared_ptr<DecodedImage>)>;

    explicit SpriteDecoder(Engine& engine);
    ~SpriteDecoder() override;
    SpriteDecoder(const SpriteDecoder&) = delete;
    SpriteDecoder& operator=(const SpriteDecoder&) = delete;

    static SpriteDecoder& Of(Engine& engine);

    // Decodes the sprite `name` from the first of `bundles` (none skipped) that holds it and can
    // decode it, as ContentBundle::LoadSprite does, logging the same errors. `done` runs on the main
    // thread; requests end in the order they were made. Whoever receives a late result judges
    // whether it still wants it.
    void Decode(Bundles bundles, std::string name, Done done);

    void BeginFrame() override;
    bool AwaitsOutsideWork() const override { return pending_ > 0; }

  private:
    Engine& engine_;
    int pending_ = 0;
    MainThreadQueue results_;
    // Last, so that it is joined before the queue that its jobs post to goes.
    Worker worker_{"sw-decoder"};
};

}  // namespace engine
