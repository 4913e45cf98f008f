/*
 * The pager measures a drag from the press point and shifts the panel from panelLocation, its
 * resting place; on release a coroutine slides it back or one page on. The scroll panel passes its
 * drags to ScrollRect and logs them.
 */
#include "screens/TutorialExtras.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Camera.h"

namespace {

engine::Vector3 Blend(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }

float SmoothStep(float t) {
    // SmoothMove's last step can carry t past 1; the clamp makes that step land exactly on the end
    // point.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A world distance for a screen distance, so the pager follows the finger.
float ScreenToWorld(float pixels) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return pixels;
    // Subtracting the world position of pixel 0 cancels the camera's own position and leaves a
    // pure distance.
    return camera->ScreenToWorldPoint({pixels, 0, 0}).x - camera->ScreenToWorldPoint({0, 0, 0}).x;
}

}  // namespace

void VTLPageSwiper::Start() { panelLocation = transform().position(); }

float VTLPageSwiper::ScreenWidth() const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? static_cast<float>(camera->pixelWidth()) : 1.0f;
}

void VTLPageSwiper::OnDrag(engine::PointerEventData& data) {
    engine::Log::Info("On Drag");
    const float moved = ScreenToWorld(data.pressPosition.x - data.position.x);
    transform().SetPosition(panelLocation - engine::Vector3{moved, 0, 0});
}

void VTLPageSwiper::OnEndDrag(engine::PointerEventData& data) {
    // On a screen 1000 pixels wide, a press at 700 released at 400 gives 0.3, above the default
    // threshold of 0.2, so the next page comes in from the right.
    const float share = (data.pressPosition.x - data.position.x) / ScreenWidth();
    if (std::abs(share) < percentThreshold) {
        StartCoroutine(SmoothMove(transform().position(), panelLocation, easing));
        return;
    }
    // At the first or last page neither branch may apply; the target is then the resting place and
    // the panel slides back.
    engine::Vector3 target = panelLocation;
    const float pageWidth = ScreenToWorld(ScreenWidth());
    if (share > 0 && currentPage < totalPages) {
        ++currentPage;
        target = target - engine::Vector3{pageWidth, 0, 0};
    } else if (share < 0 && currentPage > 1) {
        --currentPage;
        target = target + engine::Vector3{pageWidth, 0, 0};
    }
    StartCoroutine(SmoothMove(transform().position(), target, easing));
    panelLocation = target;
}

engine::Routine VTLPageSwiper::SmoothMove(engine::Vector3 start, engine::Vector3 end, float seconds) {
    float t = 0;
    while (t <= 1) {
        t += engine().time().deltaTime / seconds;
        transform().SetPosition(Blend(start, end, SmoothStep(t)));
        co_await engine::NextFrame();
    }
}

void CustomScrollPanel::OnBeginDrag(engine::PointerEventData& data) {
    ScrollRect::OnBeginDrag(data);
    engine::Log::Info("Begin drag : " + std::to_string(reinterpret_cast<uintptr_t>(&gameObject())));
}

void CustomScrollPanel::OnDrag(engine::PointerEventData& data) {
    ScrollRect::OnDrag(data);
    engine::Log::Info("Drag on : " + std::to_string(reinterpret_cast<uintptr_t>(&gameObject())));
}
