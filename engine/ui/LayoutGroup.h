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
    friend bool operator==(Padding, Padding) = default;
};

class LayoutGroup : public Component {
  public:
    // Settings mark the interface changed: layout runs only in frames where something changed.
    const Padding& padding() const { return padding_; }
    void SetPadding(Padding value) { Assign(padding_, value); }

    virtual void SetLayout() = 0;
    // The size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;

  protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* OwnRect() const;

  private:
    Padding padding_;
};

// Children from the top down, `spacing` apart; each takes the group's inner width when
// childControlWidth is on, and otherwise keeps its width and is centred.
class VerticalLayoutGroup : public LayoutGroup {
  public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup& other) = default;
    SW_CLONEABLE(VerticalLayoutGroup)

    float spacing() const { return spacing_; }
    void SetSpacing(float value) { Assign(spacing_, value); }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value) { Assign(childControlWidth_, value); }

    void SetLayout() override;
    Vector2 PreferredSize() const override;

  private:
    float spacing_ = 0;
    bool childControlWidth_ = true;
};

// Cells of one size from the top-left corner, row by row.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other) = default;
    SW_CLONEABLE(GridLayoutGroup)

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 value) { Assign(cellSize_, value); }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 value) { Assign(spacing_, value); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint value) { Assign(constraint_, value); }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int value) { Assign(constraintCount_, value); }

    // Columns for `childCount` children under the constraint and the group's width.
    int ColumnCount(int childCount) const;
    void SetLayout() override;
    Vector2 PreferredSize() const override;

  private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

// Sizes its own rectangle to the preferred size of the layout group on the same object.
class ContentSizeFitter : public Component {
  public:
    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other) = default;
    SW_CLONEABLE(ContentSizeFitter)

    bool fitWidth() const { return fitWidth_; }
    void SetFitWidth(bool value) { Assign(fitWidth_, value); }
    bool fitHeight() const { return fitHeight_; }
    void SetFitHeight(bool value) { Assign(fitHeight_, value); }
    void SetLayout();

  private:
    bool fitWidth_ = false;
    bool fitHeight_ = true;
};

}  // namespace engine
