// The root of an interface tree: 1080 units wide, as tall as the window's aspect makes it (1920 at
// 9:16) but never less than 1920, so in a wider window (landscape, full screen on a 16:9 monitor)
// the portrait canvas is shown whole, scaled to the window's height and centred between plain
// bars. Its transform scales canvas units to world units (10 / height), so the main camera,
// 10 world units tall, shows the whole canvas.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
  public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;
    SW_CLONEABLE(Canvas)

    float referenceWidth() const { return referenceWidth_; }
    void SetReferenceWidth(float value) { Assign(referenceWidth_, value); }
    // The least height: the portrait shape every screen is laid out for.
    float referenceHeight() const { return referenceHeight_; }
    void SetReferenceHeight(float value) { Assign(referenceHeight_, value); }

    // Sizes the canvas for an output of that many pixels; nothing changes when it already fits.
    void Fit(int pixelWidth, int pixelHeight);
    Vector2 size() const;
    // Output pixels per canvas unit.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Whether the output is wider than the canvas, which then stands between bars.
    bool letterboxed() const { return letterboxed_; }
    RectTransform& rectTransform() const;

    // Canvas units from the canvas's lower-left corner to world points and back.
    Vector2 CanvasToWorld(Vector2 canvasPoint) const;
    Vector2 WorldToCanvas(Vector2 world) const;

  private:
    float referenceWidth_ = 1080;
    float referenceHeight_ = 1920;
    float pixelsPerUnit_ = 0.5f;
    bool letterboxed_ = false;
};

}  // namespace engine
