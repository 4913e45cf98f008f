/*
 * Splits a drag between events and frames: OnBeginDrag records where the marker and the pointer
 * started, OnDrag only computes `targetPos`, and Update moves the marker towards it and carries
 * the partner along. `isDragging` ties these together; it is set only when a drag starts
 * successfully, and the other steps do nothing without it. The colour follows both `selected` and
 * `isDragging`.
 */
#include "editor/DragableUI.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void DragableUI::OnBeginDrag(engine::PointerEventData& data) {
    // A partner only follows its primary.
    if (!myPartner) return;
    engine::RectTransform* moved = dragObjectInternal();
    engine::Vector2 local;
    if (!moved || !PointerInDragArea(data, local)) return;
    isDragging = true;
    originalPanelLocalPosition = moved->transform().localPosition();
    originalLocalPointerPosition = local;
    // Starting the target at the present position keeps Update from moving the marker before the
    // first OnDrag.
    targetPos = originalPanelLocalPosition;
    ShowColor(colors[1]);
}

void DragableUI::OnDrag(engine::PointerEventData& data) {
    if (!isDragging) return;
    engine::Vector2 local;
    if (!PointerInDragArea(data, local)) return;
    // The offset is measured from the start of the drag, so errors do not add up. With the marker
    // at (10,20) and the pointer going from (100,50) to (130,40), the target is (40,10).
    const engine::Vector2 moved = local - originalLocalPointerPosition;
    targetPos = originalPanelLocalPosition + engine::Vector3(moved.x, moved.y, 0);
}

void DragableUI::OnEndDrag(engine::PointerEventData&) {
    if (!isDragging) return;
    isDragging = false;
    // A selected marker keeps the highlight that the drag shares with selection.
    if (!selected) ShowColor(colors[0]);
}

void DragableUI::Update() {
    if (!isDragging) return;
    engine::RectTransform* moved = dragObjectInternal();
    if (!moved) return;
    // The clamp prevents overshooting the target. At the default speed of 500, a frame of 2 ms or
    // longer gives 1 and the marker lands on the target at once; a speed of 6 with a 0.1 s frame
    // covers 0.6 of the remaining way.
    const float t = std::clamp(engine().time().deltaTime * speed, 0.0f, 1.0f);
    const engine::Vector3 position = moved->transform().localPosition();
    moved->transform().SetLocalPosition(position + (targetPos - position) * t);
    if (DragableUI* partner = myPartner.get()) {
        if (auto* partnerRect = partner->gameObject().GetComponent<engine::RectTransform>())
            partnerRect->SetAnchoredPosition(moved->anchoredPosition());
    }
}

void DragableUI::Selected() {
    if (selected) return;
    selected = true;
    ShowColor(colors[1]);
}

void DragableUI::Deselected() {
    if (!selected) return;
    selected = false;
    ShowColor(colors[0]);
}

engine::RectTransform* DragableUI::dragObjectInternal() const {
    if (engine::RectTransform* set = dragObject.get()) return set;
    return gameObject().GetComponent<engine::RectTransform>();
}

engine::RectTransform* DragableUI::dragAreaInternal() const {
    if (engine::RectTransform* set = dragArea.get()) return set;
    engine::RectTransform* top = gameObject().GetComponent<engine::RectTransform>();
    while (top && top->parentRect()) top = top->parentRect();
    return top;
}

DragableUI* DragableUI::CountedMarker(const engine::GameObject& child) {
    if (!child.activeSelf() || child.destroyed()) return nullptr;
    return child.GetComponent<DragableUI>();
}

bool DragableUI::PointerInDragArea(const engine::PointerEventData& data, engine::Vector2& local) const {
    const engine::RectTransform* area = dragAreaInternal();
    // The event's own camera takes precedence over the main one. `local` is meaningful to callers
    // only when this returns true.
    const engine::Camera* camera = data.camera ? data.camera : engine::Camera::Main();
    return area && camera && camera->ScreenPointToLocalPointInRectangle(*area, data.position, local);
}

void DragableUI::ShowColor(const engine::Color& color) const {
    // The tint goes to the image on the moved rectangle, which may belong to another object when
    // `dragObject` is set.
    const engine::RectTransform* moved = dragObjectInternal();
    if (!moved) return;
    if (auto* image = moved->gameObject().GetComponent<engine::Image>()) image->SetColor(color);
}
