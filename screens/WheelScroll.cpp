/*
 * Turns wheel movement into a new content offset, clamped between the top and the farthest scroll
 * position.
 */
#include "screens/WheelScroll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void WheelScroll::OnScroll(engine::PointerEventData& data) {
    auto* scroll = gameObject().GetComponent<engine::ScrollRect>();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    engine::RectTransform* view = scroll ? scroll->viewport() : nullptr;
    if (!content || !view) return;
    // The content hangs from the view's top edge: 0 shows its top, more scrolls down.
    const float farthest = std::max(0.0f, content->size().y - view->size().y);
    // With content 1000 high and a view of 600 the limit is 400: from 100, a delta of -1 gives 300
    // and the next stops at 400.
    const float y = std::clamp(content->anchoredPosition().y - data.scrollDelta * step, 0.0f, farthest);
    scroll->StopMovement();
    content->SetAnchoredPosition({content->anchoredPosition().x, y});
}
