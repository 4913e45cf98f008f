// The recycling grid: cells in view only, one bind per cell coming into view, reuse while
// scrolling, widgets found by child path, replaced and appended items.
#include "engine/ui/GridView.h"

#include <string>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct NumberCell : CellViews {
    Text* label = nullptr;
    // The path is looked up from the cell's root, through the intermediate Badge object. The label
    // may stay null, which the adapter checks before each write.
    void CollectViews() override { label = Find<Text>("Badge/Label"); }
};

class NumberGrid : public GridAdapter<int, NumberCell> {
  protected:
    void UpdateCellViewsHolder(NumberCell& cell) override {
        // itemIndex names the item the cell currently stands for. A reused cell gets a new index,
        // so the text must be written from Data at each bind.
        if (cell.label) cell.label->SetText(std::to_string(Data[static_cast<size_t>(cell.itemIndex)]));
    }
};

class GridViewTest : public UiFixture {
  protected:
    GridViewTest() {
        RectTransform& viewRect = CreateUiObject(*canvasObject, "Grid", {900, 1000});
        viewRect.gameObject().AddComponent<Image>();
        viewRect.gameObject().AddComponent<RectMask>();
        scroll = &viewRect.gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = &CreateUiObject(viewRect.gameObject(), "Content");
        scroll->SetContent(content);
        // The template hangs under the view, not under the content, so walks over the content's
        // children meet only the grid's own cells.
        RectTransform& cell = CreateUiObject(viewRect.gameObject(), "CellTemplate", {250, 250});
        cell.gameObject().AddComponent<Image>();
        RectTransform& badge = CreateUiObject(cell.gameObject(), "Badge");
        CreateUiObject(badge.gameObject(), "Label").gameObject().AddComponent<Text>();
        grid = &viewRect.gameObject().AddComponent<NumberGrid>();
        grid->SetCellTemplate(&cell.gameObject());
        grid->cellSize = {250, 250};
        grid->spacing = {50, 50};
        // Three columns take 3 * 250 + 2 * 50 = 850 of the 900 units. LabelOfCellAt relies on this
        // count, the cell size and the spacing, so change them together.
        grid->columns = 3;
    }

    std::vector<int> Numbers(int count, int first = 1) {
        std::vector<int> numbers;
        for (int i = 0; i < count; ++i) numbers.push_back(first + i);
        return numbers;
    }
    // Recovers the item index from a cell's place. Cells repeat every 300 units and the first
    // centre is 125 from the left and top edges: a cell at (425, -425) is row 1, column 1, so
    // index 4. Rounding absorbs float error.
    std::string LabelOfCellAt(int index) {
        for (const auto& child : content->gameObject().children()) {
            // An inactive cell may still hold an old position and label, so it must not match.
            if (!child->activeSelf()) continue;
            auto* rect = child->GetComponent<RectTransform>();
            int row = static_cast<int>(std::lround((-rect->anchoredPosition().y - 125) / 300));
            int col = static_cast<int>(std::lround((rect->anchoredPosition().x - 125) / 300));
            if (row * 3 + col == index) return child->FindChild("Badge/Label")->GetComponent<Text>()->text();
        }
        return "";
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    NumberGrid* grid = nullptr;
};

TEST_F(GridViewTest, BindsOnlyCellsInViewAndReusesThemWhileScrolling) {
    grid->Data.ResetItems(Numbers(60));
    Step();
    // 1000 units show rows 0 to 3 (the fourth in part): 12 cells.
    EXPECT_EQ(grid->visibleCellCount(), 12);
    EXPECT_EQ(grid->createdCellCount(), 12);
    EXPECT_EQ(grid->bindCount(), 12);
    EXPECT_EQ(LabelOfCellAt(4), "5");
    // 20 rows and 19 gaps make 5950 units: the content is sized for all 60 items although only 12
    // have cells.
    EXPECT_NEAR(content->size().y, 20 * 250 + 19 * 50, 1e-3f);

    // One row further: one row goes out of view, one comes in and is bound once.
    scroll->SetVerticalNormalizedPosition(1 - 300.0f / (content->size().y - 1000));
    Step();
    // The view now covers 300 to 1300, so row 0 leaves and row 4 enters, adding 3 binds to the
    // first 12. The five idle frames after this must add none.
    EXPECT_EQ(grid->bindCount(), 15);
    Step(5);
    EXPECT_EQ(grid->bindCount(), 15);
    scroll->SetVerticalNormalizedPosition(0);
    Step();
    // The jump to the end replaces all the visible rows, yet the pool may hold at most one spare
    // row beyond the 12 cells in view.
    EXPECT_LE(grid->createdCellCount(), 15);
    EXPECT_EQ(LabelOfCellAt(59), "60");
}

TEST_F(GridViewTest, ReplacingOrAppendingItemsRebindsTheVisibleCells) {
    grid->Data.ResetItems(Numbers(4));
    Step();
    EXPECT_EQ(grid->visibleCellCount(), 4);
    grid->Data.InsertItemsAtEnd(Numbers(3, 100));
    Step();
    EXPECT_EQ(grid->visibleCellCount(), 7);
    // Index 6 is the third appended item, and the appended numbers start at 100, hence 102.
    EXPECT_EQ(LabelOfCellAt(6), "102");
    grid->Data.ResetItems({});
    Step();
    EXPECT_EQ(grid->visibleCellCount(), 0);
    EXPECT_LE(grid->createdCellCount(), 7);
}

TEST_F(GridViewTest, CellsDestroyedByGameCodeAreMadeAgain) {
    grid->Data.ResetItems(Numbers(60));
    Step();
    // Pointers are gathered first so that the loop calling Destroy does not walk a child list that
    // may change under it.
    std::vector<GameObject*> cells;
    for (const auto& child : content->gameObject().children()) cells.push_back(child.get());
    for (GameObject* cell : cells) engine.Destroy(*cell);
    Step(2);
    EXPECT_EQ(grid->visibleCellCount(), 12);
    EXPECT_EQ(LabelOfCellAt(4), "5");
}

}  // namespace
}  // namespace engine
