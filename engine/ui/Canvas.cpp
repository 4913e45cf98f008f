/*
 * Fit derives the canvas height from the output's aspect, then sizes the rect and scales the
 * transform so that this height spans the fixed world height. The point conversions read that rect
 * and transform, so they hold for the output of the last Fit.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

constexpr float kWorldHeight = 10;

RectTransform& Canvas::rectTransform() const {
    auto* rect = gameObject().GetComponent<RectTransform>();
    return rect ? *rect : gameObject().AddComponent<RectTransform>();
}

void Canvas::Fit(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    // An output of 1920 by 1080 gives 1080 * 1080 / 1920 = 607.5, below 1920, so the canvas is
    // letterboxed, its height becomes 1920 and a unit covers 1080 / 1920 = 0.5625 pixels.
    float height = referenceWidth_ * static_cast<float>(pixelHeight) / static_cast<float>(pixelWidth);
    letterboxed_ = height < referenceHeight_;
    height = std::max(height, referenceHeight_);
    pixelsPerUnit_ = static_cast<float>(pixelHeight) / height;
    RectTransform& rect = rectTransform();
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({referenceWidth_, height});
    Transform& t = transform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({kWorldHeight / height, kWorldHeight / height, 1});
    t.SetLocalEulerAngles({});
}

Vector2 Canvas::size() const { return rectTransform().size(); }

Vector2 Canvas::CanvasToWorld(Vector2 canvasPoint) const {
    Rect r = rectTransform().rect();
    // Local points start at the pivot, so the rect's corner is added: in a centred 1080 by 1920
    // rect, (0, 0) becomes (-540, -960).
    return transform().TransformPoint({r.x + canvasPoint.x, r.y + canvasPoint.y});
}

Vector2 Canvas::WorldToCanvas(Vector2 world) const {
    Rect r = rectTransform().rect();
    Vector2 local = transform().InverseTransformPoint(world);
    return {local.x - r.x, local.y - r.y};
}

}  // namespace engine
