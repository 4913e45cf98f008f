// One spot of a difference on one copy of the picture: a collider the tap test finds and the mark
// shown once the difference is found. Its partner is the same difference on the other copy.
#pragma once

#include "core/MarkerInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class Image;
}  // namespace engine

class VTLDifferentSpot : public engine::Component {
  public:
    VTLDifferentSpot() = default;
    // A copy starts unfound and without partner; the widgets are taken again at its first frame.
    VTLDifferentSpot(const VTLDifferentSpot& other) : Component(other) {}
    SW_CLONEABLE(VTLDifferentSpot)

    engine::Ref<engine::Image> spotImage;
    engine::Ref<engine::CircleCollider2D> spotCollider;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<VTLDifferentSpot> partner;
    MarkerInfo markerInfo;
    bool previouslyFound = false;

    void FoundTheSpot();
    void PreviouslyFound() { previouslyFound = true; }
    bool AlreadyFound() const { return previouslyFound; }
    // Sizes the circle to the picture layout's area; kept for the marker tools, level play never calls it.
    void UpdateColliderRadius();

  protected:
    void Start() override;

  private:
    void ShowMark(bool shown);
};
