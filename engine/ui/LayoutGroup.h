// Layout groups place the active children of their object: a vertical stack, or a grid of equal
// cells. They lay out during the frame's layout step, or at once through SetLayout().
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class LayoutGroup : public Component {
  public:
    Padding padding;

    virtual void SetLayout() = 0;
    // The size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;

  protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* OwnRect() const;
};

// Children from the top down, `spacing` apart; each takes the group's inner width when
// childControlWidth is on, and otherwise keeps its width and is centred.
class VerticalLayoutGroup : public LayoutGroup {
  public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup& other) = default;
    SW_CLONEABLE(VerticalLayoutGroup)

    float spacing = 0;
    bool childControlWidth = true;

    void SetLayout() override;
    Vector2 PreferredSize() const override;
};

// Cells of one size from the top-left corner, row by row.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other) = default;
    SW_CLONEABLE(GridLayoutGroup)

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns for `childCount` children under the constraint and the group's width.
    int ColumnCount(int childCount) const;
    void SetLayout() override;
    Vector2 PreferredSize() const override;
};

// Sizes its own rectangle to the preferred size of the layout group on the same object.
class ContentSizeFitter : public Component {
  public:
    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other) = default;
    SW_CLONEABLE(ContentSizeFitter)

    bool fitWidth = false;
    bool fitHeight = true;
    void SetLayout();
};

}  // namespace engine
