// The found-differences indicator: one sprite per number of differences found (0 to 5).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

class VTLStarDifferences : public engine::Component {
  public:
    engine::Ref<engine::Image> starDifferences;
    std::vector<engine::SpritePtr> starSprites;

  protected:
    void Start() override;
    void Update() override;
};
