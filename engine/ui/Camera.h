// The main camera: orthographic, 10 world units tall, centred on the canvas, which it shows whole.
// Screen points are output pixels with the origin at the bottom-left corner.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform;

class Camera {
  public:
    Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;
    ~Camera();
    // The camera of the running game: the one its owner made the main one, none once it is cleared.
    static Camera* Main();
    // Its owner makes a camera the main one and clears it (none) before the camera ends; a camera
    // that ends while main clears it itself.
    static void SetMain(Camera* camera);

    // Half the view's height in world units.
    float orthographicSize = 5;
    Vector2 position;

    void SetPixelSize(int width, int height);
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    float aspect() const { return pixelHeight_ > 0 ? static_cast<float>(pixelWidth_) / pixelHeight_ : 1.0f; }

    // The z of a world point is the screen point's z (the camera looks along z from z = 0).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // World to output pixels with the origin at the top-left corner (what the renderer takes).
    Affine2D WorldToPixels() const;

    // The screen point in the rectangle's local space (origin at its pivot). False when the
    // rectangle is collapsed so that no point maps into it.
    bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local) const;
    bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) const;

  private:
    float PixelsPerUnit() const { return pixelHeight_ / (2 * orthographicSize); }

    int pixelWidth_ = 540;
    int pixelHeight_ = 960;
};

}  // namespace engine
