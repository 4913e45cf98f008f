// Packaged sprites by resource path ("UI/alert_panel"), found through the run's resources and
// cached per engine.
#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {
class Engine;
}

class PackagedSprites {
  public:
    // None when there is no picture at that path; the caller then shows its plain colour.
    static engine::SpritePtr Load(engine::Engine& engine, std::string_view resourcePath);
};
