/*
 * Converts between output pixels and world points with one scale, pixels per world unit, which
 * comes from the pixel height alone; the width only moves the centre. The rectangle tests go from
 * screen to world to the rectangle's local space, so their answers depend on the last
 * SetPixelSize.
 */
#include "engine/ui/Camera.h"

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
Camera* mainCamera = nullptr;
}  // namespace

Camera::Camera() = default;

Camera::~Camera() {
    // Only the main camera clears the pointer, so another camera can end without disturbing it.
    if (mainCamera == this) mainCamera = nullptr;
}

Camera* Camera::Main() { return mainCamera; }

void Camera::SetMain(Camera* camera) { mainCamera = camera; }

void Camera::SetPixelSize(int width, int height) {
    pixelWidth_ = width;
    pixelHeight_ = height;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float ppu = PixelsPerUnit();
    return {(screen.x - pixelWidth_ / 2.0f) / ppu + position.x,
            (screen.y - pixelHeight_ / 2.0f) / ppu + position.y, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    float ppu = PixelsPerUnit();
    return {(world.x - position.x) * ppu + pixelWidth_ / 2.0f,
            (world.y - position.y) * ppu + pixelHeight_ / 2.0f, world.z};
}

Affine2D Camera::WorldToPixels() const {
    float ppu = PixelsPerUnit();
    // Negative y scale turns the axis downwards: at 960 pixels high and size 5 the scale is 96, so
    // a world point 5 units above the camera lands on y = 480 - 480 = 0, the top edge.
    return {ppu, 0, 0, -ppu, pixelWidth_ / 2.0f - position.x * ppu, pixelHeight_ / 2.0f + position.y * ppu};
}

bool Camera::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                Vector2& local) const {
    Affine2D toWorld = rect.transform().LocalToWorld();
    // A zero determinant has no inverse; `local` is then left as it was.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    local = toWorld.Inverse().Apply(ScreenToWorldPoint(Vector3(screen)).XY());
    return true;
}

bool Camera::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) const {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.rect().Contains(local);
}

}  // namespace engine
