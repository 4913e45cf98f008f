// Keeps a rectangle clear of the bottom banner: while the banner shows, the rectangle rises by
// `rise` (a rectangle stretched over its parent's height raises only its bottom edge, so it
// shrinks instead), and it goes back when the banner hides.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class BannerRoom : public engine::Component {
  public:
    // The banner's height on the canvas.
    static constexpr float BANNER_HEIGHT = 255;

    float rise = BANNER_HEIGHT;

    static bool BannerOpen();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Apply(bool bannerOpen);

    engine::Vector2 basePosition;
    engine::Vector2 baseOffsetMin;
};
