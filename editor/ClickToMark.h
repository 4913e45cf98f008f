// The marker editor's clicks on the bottom copy: a left click selects a marker, unselects the
// selected one, or places a new pair (here and on the other copy) of the current shape and size; a
// right click removes the marker under the pointer. Also keeps the size sliders and the selection
// in step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"

namespace engine {
class GameObject;
class Slider;
class Toggle;
}  // namespace engine

class DragableUI;

class ClickToMark : public engine::Component, public engine::IPointerClickHandler {
  public:
    // On: new markers are rectangles.
    engine::Ref<engine::Toggle> squareToggle;
    engine::Ref<engine::Slider> radiusSlider;
    engine::Ref<engine::Slider> sliderSqureWidth;
    engine::Ref<engine::Slider> sliderSqureHeight;
    engine::Ref<engine::GameObject> markerOrigin;
    engine::Ref<engine::GameObject> markerSquareOrigin;
    // The marker layer of the other copy, where each new marker's partner goes.
    engine::Ref<engine::GameObject> myPartnerParent;
    // The copy whose name is the shown picture's id.
    engine::Ref<engine::GameObject> currentImage;

    void OnPointerClick(engine::PointerEventData& data) override;
    // The first counted marker among this layer's children whose rectangle holds the pointer.
    DragableUI* GetOverapMarker(const engine::PointerEventData& data) const;
    // A marker of the current shape and slider size at a world point, under `parent`.
    engine::GameObject* InstantiateMarker(engine::GameObject& parent, engine::Vector3 position);

    // Shows the selection's shape and size on the toggle and the sliders.
    void RefrshSliderValue();
    void OnRadiusValueChanged();
    void OnRadiusValueChangedForSquareWidth();
    void OnRadiusValueChangedForSquareHeight();

  private:
    void LeftClick(const engine::PointerEventData& data);
    void RightClick(const engine::PointerEventData& data);
    void PlacePair(const engine::PointerEventData& data);
};
