/*
 * Turns clicks on this layer into marker work, with the shared Deleter holding the selection.
 * GetOverapMarker decides what was hit: a left click on a marker selects or unselects it, and one
 * on an empty place goes to PlacePair, which builds both markers through InstantiateMarker. Sizes
 * flow both ways, from the sliders to the selection and its partner in the value-changed handlers,
 * and from the selection back to the controls in RefrshSliderValue. Without a Deleter, markers can
 * be placed but no selection is recorded.
 */
#include "editor/ClickToMark.h"

#include "core/Marker.h"
#include "editor/Deleter.h"
#include "editor/DragableUI.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

Marker::MARKER_TYPE TypeOf(const DragableUI& marker) {
    const Marker* shape = marker.gameObject().GetComponent<Marker>();
    // A marker without a Marker component is treated as a circle, so the radius slider governs it.
    return shape ? shape->markerType : Marker::MARKER_TYPE::CIRCLE;
}

engine::RectTransform* RectOf(const DragableUI& marker) {
    return marker.gameObject().GetComponent<engine::RectTransform>();
}

void Resize(DragableUI* marker, engine::Vector2 size) {
    // Null is accepted because callers pass `myPartner.get()` directly, and a marker may have no
    // partner.
    if (!marker) return;
    if (engine::RectTransform* rect = RectOf(*marker)) rect->SetSize(size);
}

// The selection when it has the given shape.
DragableUI* SelectionOfType(Marker::MARKER_TYPE type) {
    // The shape test keeps a slider from resizing a marker of the other shape: moving the radius
    // slider while a rectangle is selected changes nothing.
    Deleter* deleter = Deleter::Instance.get();
    DragableUI* selection = deleter ? deleter->selected.get() : nullptr;
    return selection && TypeOf(*selection) == type ? selection : nullptr;
}

void Deselect() {
    Deleter* deleter = Deleter::Instance.get();
    if (!deleter) return;
    // The marker is told before the reference is cleared, since that reference is the way to reach
    // it and restore its normal colour.
    if (DragableUI* selection = deleter->selected.get()) selection->Deselected();
    deleter->selected.reset();
}

void Select(DragableUI& marker) {
    // This does not unselect an earlier marker, so callers run Deselect first; otherwise two
    // markers would show the selected colour.
    marker.Selected();
    if (Deleter* deleter = Deleter::Instance.get()) deleter->selected = engine::RefTo(&marker);
}

}  // namespace

void ClickToMark::OnPointerClick(engine::PointerEventData& data) {
    if (data.button == engine::PointerButton::Right) RightClick(data);
    if (data.button == engine::PointerButton::Left) LeftClick(data);
}

void ClickToMark::RightClick(const engine::PointerEventData& data) {
    engine::Log::Info("Right click");
    // The partner stays on the other copy until the markers are placed again.
    if (DragableUI* marker = GetOverapMarker(data)) engine().Destroy(marker->gameObject());
}

void ClickToMark::LeftClick(const engine::PointerEventData& data) {
    engine::Log::Info("Left click");
    DragableUI* marker = GetOverapMarker(data);
    if (!marker) {
        PlacePair(data);
        return;
    }
    Deleter* deleter = Deleter::Instance.get();
    if (DragableUI* selection = deleter ? deleter->selected.get() : nullptr) {
        Deselect();
        // Clicking the selected marker only unselects it. The local pointer is still good for this
        // comparison, because Deselect clears the Deleter's reference and leaves the marker itself
        // in place.
        if (selection == marker) return;
    }
    Select(*marker);
    RefrshSliderValue();
}

void ClickToMark::PlacePair(const engine::PointerEventData& data) {
    // A click on an empty place drops the old selection even when nothing can be placed
    // afterwards.
    Deselect();
    const engine::Camera* camera = engine::Camera::Main();
    engine::GameObject* partnerLayer = myPartnerParent.get();
    if (!camera || !partnerLayer) return;
    const engine::Vector3 p = camera->ScreenToWorldPoint({data.position.x, data.position.y, 0});
    const engine::Vector3 at{p.x, p.y, 0};
    engine::GameObject* primary = InstantiateMarker(gameObject(), p);
    if (!primary) return;
    primary->transform().SetPosition(at);
    // CountedMarker skips inactive objects, so the new marker must be active to be found by later
    // clicks.
    primary->SetActive(true);
    engine::GameObject* partner = InstantiateMarker(*partnerLayer, at);
    auto* primaryMarker = primary->GetComponent<DragableUI>();
    auto* primaryRect = primary->GetComponent<engine::RectTransform>();
    if (!partner || !primaryMarker || !primaryRect) return;
    partner->transform().SetLocalScale({1, 1, 1});
    // The two layers lie at different places, so the partner copies the anchored position, which
    // is relative to its own parent, rather than the world position it was created with.
    if (auto* partnerRect = partner->GetComponent<engine::RectTransform>())
        partnerRect->SetAnchoredPosition(primaryRect->anchoredPosition());
    partner->transform().SetLocalPosition(
        {partner->transform().localPosition().x, partner->transform().localPosition().y, 0});
    // The link runs one way, from primary to partner: drags, resizes and Clicked_Delete reach the
    // partner through the primary.
    primaryMarker->myPartner = engine::RefTo(partner->GetComponent<DragableUI>());
    Select(*primaryMarker);
    RefrshSliderValue();
}

DragableUI* ClickToMark::GetOverapMarker(const engine::PointerEventData& data) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    // Where markers overlap, the earliest child wins. A child that holds the pointer but does not
    // count as a marker does not end the search.
    for (const auto& child : gameObject().children()) {
        const auto* rect = child->GetComponent<engine::RectTransform>();
        if (!rect || !camera->RectangleContainsScreenPoint(*rect, data.position)) continue;
        if (DragableUI* marker = DragableUI::CountedMarker(*child)) return marker;
    }
    return nullptr;
}

engine::GameObject* ClickToMark::InstantiateMarker(engine::GameObject& parent, engine::Vector3 position) {
    const bool square = squareToggle && squareToggle->isOn();
    const engine::GameObject* origin = square ? markerSquareOrigin.get() : markerOrigin.get();
    // Without a template there is nothing to copy, so callers must check the result for null.
    if (!origin) return nullptr;
    engine::Vector2 size;
    if (square) {
        size = {sliderSqureWidth ? sliderSqureWidth->value() : 0,
                sliderSqureHeight ? sliderSqureHeight->value() : 0};
    } else {
        // The slider holds a radius while the rectangle needs a full width: a value of 25 gives a
        // 50 by 50 marker. An unset slider gives size 0.
        const float diameter = radiusSlider ? 2 * radiusSlider->value() : 0;
        size = {diameter, diameter};
    }
    engine::GameObject* marker = engine().Instantiate(*origin, &parent);
    marker->transform().SetLocalEulerAngles({0, 0, 0});
    marker->transform().SetPosition(position);
    if (auto* rect = marker->GetComponent<engine::RectTransform>()) rect->SetSize(size);
    return marker;
}

void ClickToMark::RefrshSliderValue() {
    Deleter* deleter = Deleter::Instance.get();
    const DragableUI* selection = deleter ? deleter->selected.get() : nullptr;
    const engine::RectTransform* rect = selection ? RectOf(*selection) : nullptr;
    // With no selection the controls keep their values, which then apply to the next marker
    // placed.
    if (!rect) return;
    const engine::Vector2 size = rect->size();
    if (TypeOf(*selection) == Marker::MARKER_TYPE::SQUARE) {
        if (sliderSqureWidth) sliderSqureWidth->SetValue(size.x);
        if (sliderSqureHeight) sliderSqureHeight->SetValue(size.y);
        if (squareToggle) squareToggle->SetIsOn(true);
    } else {
        // Halving undoes the doubling used when sizing circles, so a marker 50 wide shows as 25.
        // Setting the toggle as well means the next new marker takes the shape of the selected
        // one.
        if (radiusSlider) radiusSlider->SetValue(size.x / 2);
        if (squareToggle) squareToggle->SetIsOn(false);
    }
}

void ClickToMark::OnRadiusValueChanged() {
    DragableUI* selection = SelectionOfType(Marker::MARKER_TYPE::CIRCLE);
    if (!selection || !radiusSlider) return;
    const float d = 2 * radiusSlider->value();
    Resize(selection, {d, d});
    Resize(selection->myPartner.get(), {d, d});
}

void ClickToMark::OnRadiusValueChangedForSquareWidth() {
    DragableUI* selection = SelectionOfType(Marker::MARKER_TYPE::SQUARE);
    const engine::RectTransform* rect = selection ? RectOf(*selection) : nullptr;
    if (!rect || !sliderSqureWidth) return;
    // The slider sets one side and the other comes from the marker: with 80 by 40 selected and the
    // slider at 100, both markers become 100 by 40.
    const engine::Vector2 size{sliderSqureWidth->value(), rect->size().y};
    Resize(selection, size);
    Resize(selection->myPartner.get(), size);
}

void ClickToMark::OnRadiusValueChangedForSquareHeight() {
    DragableUI* selection = SelectionOfType(Marker::MARKER_TYPE::SQUARE);
    const engine::RectTransform* rect = selection ? RectOf(*selection) : nullptr;
    if (!rect || !sliderSqureHeight) return;
    // The mirror case of the width handler: the width is kept from the selected marker and the
    // partner receives the same full size.
    const engine::Vector2 size{rect->size().x, sliderSqureHeight->value()};
    Resize(selection, size);
    Resize(selection->myPartner.get(), size);
}
