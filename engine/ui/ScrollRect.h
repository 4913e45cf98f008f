// A scroll view: drags move its content inside the viewport, which masks it; the content glides on
// after release (inertia) and springs back inside the viewport (elastic bounds). Reports every
// change of the content's place through onValueChanged with the normalised position.
//
// The content is expected to be a child of the viewport (or to share its space).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    // The copy keeps the settings; content, viewport and listeners are the original's own.
    ScrollRect(const ScrollRect& other);
    SW_CLONEABLE(ScrollRect)

    void SetContent(RectTransform* content);
    RectTransform* content() const;
    // The rectangle that shows the content: the scroll view's own.
    RectTransform* viewport() const;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes to spring back inside the viewport.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of the glide's speed left after one second.
    float decelerationRate = 0.135f;
    // Set while something else uses the fingers (a pinch): drags do not move the content.
    bool panBlocked = false;

    // Add(listener) / Remove(id) / RemoveAll(owner) / Clear().
    Event<Vector2> onValueChanged;

    // Content units per second, in the viewport's space.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vector2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

  protected:
    void Update() override;

    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };
    // The viewport's rectangle and the content's bounds, both in the viewport's local space; a
    // content smaller than the viewport counts as the viewport's size around its pivot.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // What must be added to the content's position, moved by `delta`, to bring it inside.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    bool PointerInViewport(const PointerEventData& data, Vector2& local) const;
    // Raises onValueChanged when the content's place or size has changed since the last report.
    void ReportChange();
    void SetNormalizedAxis(int axis, float value);

    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;

  private:
    Ref<RectTransform> content_;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 previousPosition_;
    Bounds previousContentBounds_;
    bool reported_ = false;
};

}  // namespace engine
