// The lives indicator: one sprite per number of wrong taps left (0 to 3).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

class VTLLifeCounter : public engine::Component {
  public:
    engine::Ref<engine::Image> iconLife;
    std::vector<engine::SpritePtr> lifeSprites;

  protected:
    void Start() override;
    void Update() override;
};
