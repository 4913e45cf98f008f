// Layout groups: a vertical stack with padding and spacing, a grid with a column constraint, and a
// fitter that sizes the group's rectangle.
#include "engine/ui/LayoutGroup.h"

#include "UiFixture.h"

namespace engine {
namespace {

using LayoutGroupTest = UiFixture;

TEST_F(LayoutGroupTest, VerticalStackFromTheTopWithPaddingAndSpacing) {
    RectTransform& panel = CreateUiObject(*canvasObject, "Menu", {600, 1000});
    auto& group = panel.gameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: 600 - 20 - 30 leaves 550 across, and the first child
    // starts 40 below the top edge.
    group.SetPadding({20, 30, 40, 0});
    group.SetSpacing(10);
    RectTransform& a = CreateUiObject(panel.gameObject(), "A", {100, 100});
    RectTransform& hidden = CreateUiObject(panel.gameObject(), "Hidden", {100, 100});
    // An inactive child takes neither room nor spacing. If it counted, B would sit 110 units
    // lower, at y 190 instead of 300.
    hidden.gameObject().SetActive(false);
    RectTransform& b = CreateUiObject(panel.gameObject(), "B", {100, 50});
    Step();
    // Inner width 550 from x = -280; the top edge is y = 500.
    EXPECT_EQ(a.rectInParentSpace(), (Rect{-280, 360, 550, 100}));
    EXPECT_EQ(b.rectInParentSpace(), (Rect{-280, 300, 550, 50}));
    // The height adds up as 40 + 100 + 10 + 50 + 0 = 200, well short of the panel's own 1000.
    EXPECT_EQ(group.PreferredSize(), (Vector2{600, 200}));
}

TEST_F(LayoutGroupTest, GridFillsRowsUnderAColumnConstraintAndTheFitterSizesIt) {
    RectTransform& panel = CreateUiObject(*canvasObject, "Grid", {1000, 100});
    // With the pivot on the top edge, that edge stays at y = 0 when the fitter changes the height,
    // so the cell positions below can be counted from it.
    panel.SetPivot({0.5f, 1});
    auto& grid = panel.gameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({200, 100});
    grid.SetSpacing({10, 20});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    grid.SetPadding({5, 5, 5, 5});
    panel.gameObject().AddComponent<ContentSizeFitter>();
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&CreateUiObject(panel.gameObject(), "Cell"));
    Step();
    EXPECT_EQ(panel.size(), (Vector2{1000, 5 + 3 * 100 + 2 * 20 + 5}));
    EXPECT_EQ(cells[0]->rectInParentSpace(), (Rect{-495, -105, 200, 100}));
    // Seven cells in three columns need three rows. Cell 4 is row 1, column 1: x is -500 + 5 + 210
    // = -285, and its lower edge is -5 - 120 - 100 = -225.
    EXPECT_EQ(cells[4]->rectInParentSpace(), (Rect{-285, -225, 200, 100}));
    EXPECT_EQ(cells[6]->rectInParentSpace(), (Rect{-495, -345, 200, 100}));
}

TEST_F(LayoutGroupTest, FlexibleGridCopesWithCellsThatTakeNoRoom) {
    RectTransform& panel = CreateUiObject(*canvasObject, "Grid", {1000, 100});
    auto& grid = panel.gameObject().AddComponent<GridLayoutGroup>();
    struct Case {
        Vector2 cellSize;
        Vector2 spacing;
        int columns;
    };
    // Without a set constraint the column count comes from the 1000-unit width. The first two
    // cases have a cell plus spacing of 0, which cannot be divided by, and the third gives a
    // quotient near 1e33, beyond an int; all three end at the item count, 4. A cell wider than the
    // panel still gets one column.
    for (const Case& c : std::vector<Case>{{{0, 0}, {0, 0}, 4},
                                           {{10, 10}, {-10, 0}, 4},
                                           {{1e-30f, 1}, {0, 0}, 4},
                                           {{2000, 10}, {0, 0}, 1}}) {
        grid.SetCellSize(c.cellSize);
        grid.SetSpacing(c.spacing);
        EXPECT_EQ(grid.ColumnCount(4), c.columns);
    }
}

}  // namespace
}  // namespace engine
