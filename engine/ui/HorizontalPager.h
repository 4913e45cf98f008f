// A horizontal scroll view that snaps to whole pages. A drag that moves more than a share of a
// page turns to the next or previous page; the release event gives the page it settles on, also
// when the game asks it to snap. Pages count from 0; a page is the cell width (plus spacing) of
// the content's grid layout, or the viewport's width without one.
#pragma once

#include "engine/ui/ScrollRect.h"

namespace engine {

class HorizontalPager : public ScrollRect {
  public:
    HorizontalPager() {
        vertical = false;
        inertia = false;
    }
    HorizontalPager(const HorizontalPager& other)
        : ScrollRect(other), turnShare(other.turnShare), snapTime(other.snapTime) {}
    SW_CLONEABLE(HorizontalPager)

    // The share of a page a drag must cover to turn it.
    float turnShare = 0.15f;
    // Seconds the settling glide takes, about.
    float snapTime = 0.1f;

    Event<int> onRelease;

    int pageCount() const;
    // The page nearest to the content's current place.
    int currentPage() const;
    // Glides (or, with animate false, jumps) to `index`, kept within the pages; raises onRelease.
    void SnapToPage(int index, bool animate = true);

    void OnBeginDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

  protected:
    void Update() override;

  private:
    float PageWidth() const;
    // Content x that shows page `index`.
    float PositionOfPage(int index) const;

    int dragStartPage_ = 0;
    bool snapping_ = false;
    float snapTarget_ = 0;
};

}  // namespace engine
