// One star button of the rating prompt: its position among the stars and its image, lit or unlit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

class VTLStarRate : public engine::Component {
  public:
    // 1-based position among the stars; template data.
    int starIndex = 0;
    engine::Ref<engine::Image> image;

    // The lit sprite, tinted yellow.
    void ApplyEnable(const engine::SpritePtr& sprite);
    // The unlit sprite, untinted.
    void ApplyDisable(const engine::SpritePtr& sprite);

  protected:
    void Start() override;

  private:
    void Apply(const engine::SpritePtr& sprite, float red, float green, float blue);
};
