/*
 * Computes child positions for vertical stacks and grids, and sizes an object to what its group
 * needs. SetLayout walks LayoutChildren and passes a left, top and size to PlaceTopLeft, which
 * rewrites the child's anchors, size and position; PreferredSize does the matching arithmetic
 * without moving anything. Sizes are read from the rectangles on each call and nothing is cached,
 * so a size must be final before a layout that depends on it runs.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Puts a child's top-left corner at (left, -top) from the parent's top-left corner.
void PlaceTopLeft(RectTransform& child, float left, float top, Vector2 size) {
    child.SetAnchors({0, 1}, {0, 1});
    // With both anchors on one point the parent's size adds nothing, so the size delta is the
    // whole size.
    child.SetSizeDelta(size);
    Vector2 pivot = child.pivot();
    // The pivot is what gets positioned: a 100 by 40 child with a centred pivot at left 10, top 20
    // goes to (60, -40).
    child.SetAnchoredPosition({left + size.x * pivot.x, -top - size.y * (1 - pivot.y)});
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : gameObject().children()) {
        if (!child->activeSelf() || child->destroyed()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

RectTransform* LayoutGroup::OwnRect() const { return gameObject().GetComponent<RectTransform>(); }

void VerticalLayoutGroup::SetLayout() {
    RectTransform* own = OwnRect();
    if (!own) return;
    float innerWidth = own->size().x - padding().left - padding().right;
    float top = padding().top;
    for (RectTransform* child : LayoutChildren()) {
        Vector2 size = child->size();
        if (childControlWidth_) size.x = innerWidth;
        // The second term is zero for a child given the full width. A wider child sticks out
        // equally on both sides: 140 in an inner width of 100 starts 20 left of the padding.
        float left = padding().left + (innerWidth - size.x) / 2;
        PlaceTopLeft(*child, left, top, size);
        top += size.y + spacing_;
    }
}

Vector2 VerticalLayoutGroup::PreferredSize() const {
    float height = padding().top + padding().bottom;
    float width = 0;
    auto children = LayoutChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 size = children[i]->size();
        // Spacing counts between children only: heights 30 and 50 with spacing 10 add up to 90.
        height += size.y + (i > 0 ? spacing_ : 0.0f);
        width = std::max(width, size.x);
    }
    return {width + padding().left + padding().right, height};
}

int GridLayoutGroup::ColumnCount(int childCount) const {
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            return std::max(1, constraintCount_);
        case Constraint::FixedRowCount: {
            int rows = std::max(1, constraintCount_);
            // Rounds up, so the row count is a maximum: 7 children in 3 rows make 3 columns, but 4
            // children make 2 columns and fill only 2 rows.
            return std::max(1, (childCount + rows - 1) / rows);
        }
        case Constraint::Flexible:
            break;
    }
    RectTransform* own = OwnRect();
    float width = own ? own->size().x - padding().left - padding().right : cellSize_.x;
    // More columns than children change nothing; clamping first also keeps a zero or negative cell
    // step (infinite or NaN fits) from reaching the integer conversion.
    const int most = std::max(1, childCount);
    const double step = static_cast<double>(cellSize_.x) + spacing_.x;
    if (!(step > 0)) return most;
    // n cells have n - 1 gaps, so one gap is added before dividing: width 320, cell 100 and gap 10
    // give 330 / 110 = 3.
    const double fits = std::floor((static_cast<double>(width) + spacing_.x) / step);
    if (!(fits >= 1)) return 1;
    return static_cast<int>(std::min<double>(fits, most));
}

void GridLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    int columns = ColumnCount(static_cast<int>(children.size()));
    for (size_t i = 0; i < children.size(); ++i) {
        int column = static_cast<int>(i) % columns;
        int row = static_cast<int>(i) / columns;
        PlaceTopLeft(*children[i], padding().left + column * (cellSize_.x + spacing_.x),
                     padding().top + row * (cellSize_.y + spacing_.y), cellSize_);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int count = static_cast<int>(LayoutChildren().size());
    // A fixed count above the number of children is cut to the columns really filled. An empty
    // group counts one column and no rows, so it keeps a cell's width but only the padding's
    // height.
    int columns = std::min(ColumnCount(count), std::max(1, count));
    int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    auto span = [](int n, float cell, float gap) { return n <= 0 ? 0.0f : n * cell + (n - 1) * gap; };
    return {padding().left + padding().right + span(columns, cellSize_.x, spacing_.x),
            padding().top + padding().bottom + span(rows, cellSize_.y, spacing_.y)};
}

// Reads the group's preferred size without running its layout. A flexible grid derives its rows
// from the current width, so that width must be set before the height is fitted.
void ContentSizeFitter::SetLayout() {
    auto* group = gameObject().GetComponent<LayoutGroup>();
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!group || !rect || !group->enabled()) return;
    Vector2 preferred = group->PreferredSize();
    Vector2 size = rect->size();
    rect->SetSize({fitWidth_ ? preferred.x : size.x, fitHeight_ ? preferred.y : size.y});
}

}  // namespace engine
