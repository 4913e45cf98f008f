// A picture in a layout rectangle: a sprite (or, without one, a plain colour), tinted and faded by
// its colour; stretched, 9-sliced by the sprite's border, or filled to a fraction.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    Image() = default;
    Image(const Image& other) = default;
    SW_CLONEABLE(Image)

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

    Type type = Type::Simple;
    // Simple and filled images keep the sprite's width-to-height ratio inside the rectangle.
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0: fills from the left (or bottom); 1: from the right (or top).
    int fillOrigin = 0;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);

    // The rectangle the sprite takes inside the layout rectangle, in local space.
    Rect DrawnRect() const;
    void AddDrawCommands(UiDrawList& list) const override;

  private:
    void AddSliced(UiDrawList& list, const Rect& area, Color color) const;
    void AddFilled(UiDrawList& list, const Rect& area, Color color) const;

    SpritePtr sprite_;
    float fillAmount_ = 1;
};

}  // namespace engine
