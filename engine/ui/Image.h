// A picture in a layout rectangle: a sprite (or, without one, a plain colour), tinted and faded by
// its colour; stretched or 9-sliced by the sprite's border.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced };

    Image() = default;
    Image(const Image& other) = default;
    SW_CLONEABLE(Image)

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { Assign(sprite_, std::move(sprite)); }

    Type type() const { return type_; }
    void SetType(Type value) { Assign(type_, value); }
    // Simple images keep the sprite's width-to-height ratio inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { Assign(preserveAspect_, value); }

    // The rectangle the sprite takes inside the layout rectangle, in local space.
    Rect DrawnRect() const;
    void AddDrawCommands(UiDrawList& list) const override;

  private:
    void AddSliced(UiDrawList& list, const Rect& area, Color color) const;

    SpritePtr sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
};

}  // namespace engine
