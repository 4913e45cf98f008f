// A marker of the marker editor: dragged over its picture with the pointer, eased towards it, while
// its partner on the other copy follows to the same anchored position; tinted by whether it is
// selected.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class DragableUI : public engine::Component,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
  public:
    DragableUI() = default;
    // A copy keeps the settings (colours, speed, the two rectangles) and starts unselected, still
    // and without a partner.
    DragableUI(const DragableUI& other)
        : Component(other),
          dragObject(other.dragObject),
          dragArea(other.dragArea),
          colors(other.colors),
          speed(other.speed) {}
    SW_CLONEABLE(DragableUI)

    // The moved rectangle; the marker's own when unset.
    engine::Ref<engine::RectTransform> dragObject;
    // The marker on the other copy that follows this one; only the primary of a pair has one.
    engine::Ref<DragableUI> myPartner;
    // The rectangle in whose space the pointer is measured; when unset, the topmost ancestor of an
    // unbroken chain of layout rectangles.
    engine::Ref<engine::RectTransform> dragArea;
    engine::Vector2 originalLocalPointerPosition;
    engine::Vector3 originalPanelLocalPosition;
    // [0] normal, [1] selected or being dragged.
    std::array<engine::Color, 2> colors{engine::Color{1, 1, 1, 1}, engine::Color{1, 1, 1, 1}};
    bool selected = false;
    engine::Vector3 targetPos;
    bool isDragging = false;
    float speed = 500;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    void Selected();
    void Deselected();
    bool GetSelected() const { return selected; }

    engine::RectTransform* dragObjectInternal() const;
    engine::RectTransform* dragAreaInternal() const;

    // The marker component of `child` when it counts as a marker: active, not being destroyed and
    // carrying a DragableUI. Removal, hit tests and saving skip every other child.
    static DragableUI* CountedMarker(const engine::GameObject& child);

  protected:
    void Update() override;

  private:
    bool PointerInDragArea(const engine::PointerEventData& data, engine::Vector2& local) const;
    void ShowColor(const engine::Color& color) const;
};
