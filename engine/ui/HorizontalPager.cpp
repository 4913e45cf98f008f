/*
 * Turns drags and SnapToPage calls into a content position that lines up with a page. OnBeginDrag
 * notes the starting page, OnEndDrag picks the page to settle on from the distance moved, and
 * SnapToPage stores the target x. While snapping_ is set, Update glides towards that target
 * instead of running the base class's update.
 */
#include "engine/ui/HorizontalPager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float HorizontalPager::PageWidth() const {
    RectTransform* c = content();
    if (c) {
        if (auto* grid = c->gameObject().GetComponent<GridLayoutGroup>())
            return grid->cellSize().x + grid->spacing().x;
    }
    RectTransform* view = viewport();
    return view ? view->size().x : 0.0f;
}

int HorizontalPager::pageCount() const {
    RectTransform* c = content();
    if (!c) return 0;
    int count = 0;
    for (const auto& child : c->gameObject().children()) count += child->activeSelf() && !child->destroyed();
    return count;
}

float HorizontalPager::PositionOfPage(int index) const {
    // Content x moves by whole pages from where its left edge meets the viewport's.
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds();
    float x = content()->anchoredPosition().x;
    // The offset cancels the current scroll: with 400 wide pages, page 2 is at -800 whether the
    // content now stands at 0 or at -400. Callers check content() first.
    return x + (view.min.x - bounds.min.x) - index * PageWidth();
}

int HorizontalPager::currentPage() const {
    float page = PageWidth();
    if (!content() || page <= 0 || pageCount() == 0) return 0;
    float shown = (ViewBounds().min.x - ContentBounds().min.x) / page;
    return std::clamp(static_cast<int>(std::lround(shown)), 0, pageCount() - 1);
}

void HorizontalPager::SnapToPage(int index, bool animate) {
    if (!content()) return;
    index = std::clamp(index, 0, std::max(0, pageCount() - 1));
    snapTarget_ = PositionOfPage(index);
    StopMovement();
    if (animate) {
        snapping_ = true;
    } else {
        snapping_ = false;
        SetContentAnchoredPosition({snapTarget_, content()->anchoredPosition().y});
    }
    // Raised at once, so with animate set listeners run before the glide has reached the page.
    onRelease.Raise(index);
}

void HorizontalPager::OnBeginDrag(PointerEventData& data) {
    snapping_ = false;
    dragStartPage_ = currentPage();
    ScrollRect::OnBeginDrag(data);
}

void HorizontalPager::OnEndDrag(PointerEventData& data) {
    bool wasDragging = dragging();
    ScrollRect::OnEndDrag(data);
    float page = PageWidth();
    if (!wasDragging || !content() || page <= 0) return;
    float moved = (PositionOfPage(dragStartPage_) - content()->anchoredPosition().x) / page;
    int turn = 0;
    // With a share of 0.15, moving 0.2 or 1.1 pages turns one page and 1.2 turns two. Positive
    // means the content went left, towards higher pages.
    if (moved > turnShare) turn = static_cast<int>(std::ceil(moved - turnShare));
    if (moved < -turnShare) turn = -static_cast<int>(std::ceil(-moved - turnShare));
    SnapToPage(dragStartPage_ + turn);
}

void HorizontalPager::Update() {
    if (!snapping_ || !content()) {
        ScrollRect::Update();
        return;
    }
    float dt = engine().time().unscaledDeltaTime;
    float x = content()->anchoredPosition().x;
    // Exponential approach, independent of frame rate: about 95% of the way is covered in
    // snapTime. The lower bound avoids dividing by zero.
    float next = x + (snapTarget_ - x) * (1 - std::exp(-dt / std::max(0.001f, snapTime / 3)));
    // The curve alone would never quite arrive, so the last half unit is a jump that ends the
    // snap.
    if (std::abs(snapTarget_ - next) < 0.5f) {
        next = snapTarget_;
        snapping_ = false;
    }
    SetContentAnchoredPosition({next, content()->anchoredPosition().y});
    ReportChange();
}

}  // namespace engine
