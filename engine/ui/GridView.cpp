/*
 * Keeps a scroll view's content filled with just enough cells for the rows in view. Refresh drops
 * destroyed cells, sizes the content for all items, moves cells that left the view from active_ to
 * pool_, then takes, places and binds cells for the visible indices. cells_ owns the cell objects,
 * while active_ and pool_ hold plain pointers to them.
 */
#include "engine/ui/GridView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void GridView::SetCellTemplate(GameObject* cellTemplate) {
    template_ = cellTemplate ? cellTemplate->ref() : Ref<GameObject>();
    if (cellTemplate) cellTemplate->SetActive(false);
}

ScrollRect* GridView::scrollRect() const { return gameObject().GetComponent<ScrollRect>(); }

// Just sets a flag, so several list changes before the next Refresh cost one rebind.
void GridView::NotifyListChanged() { rebindAll_ = true; }

GridView::Range GridView::VisibleRange(RectTransform& content, RectTransform& view, int count) const {
    int cols = std::max(1, columns);
    int rows = (count + cols - 1) / cols;
    float rowHeight = cellSize.y + spacing.y;
    if (rows == 0 || rowHeight <= 0) return {};
    float scrolled = content.anchoredPosition().y;
    float viewHeight = view.size().y;
    // With rows 210 apart, no padding and a 500 high view scrolled by 450, rows 2 to 4 show; 14
    // items in 3 columns then give the range 6 up to, not including, 14.
    int firstRow = static_cast<int>(std::floor((scrolled - padding.top) / rowHeight));
    int lastRow = static_cast<int>(std::floor((scrolled + viewHeight - padding.top) / rowHeight));
    firstRow = std::clamp(firstRow, 0, rows - 1);
    lastRow = std::clamp(lastRow, firstRow, rows - 1);
    return {firstRow * cols, std::min(count, (lastRow + 1) * cols)};
}

void GridView::ForgetDestroyedCells() {
    auto gone = [](const CellViews* cell) { return !cell->root || cell->root->destroyed(); };
    // The pointers must leave active_ and pool_ before cells_ frees their objects, or the test
    // itself would read freed memory.
    std::erase_if(active_, [&](const auto& entry) { return gone(entry.second); });
    std::erase_if(pool_, gone);
    std::erase_if(cells_, [&](const auto& cell) { return gone(cell.get()); });
}

void GridView::Refresh() {
    ForgetDestroyedCells();
    ScrollRect* scroll = scrollRect();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    RectTransform* view = scroll ? scroll->viewport() : nullptr;
    if (!content || !view || !template_) return;
    int count = ItemCount();
    int cols = std::max(1, columns);
    int rows = (count + cols - 1) / cols;
    // Hanging the content from the viewport's top edge makes its anchored y the scrolled distance
    // that VisibleRange reads.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    float height = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    content->SetSizeDelta({0, height});

    Range range = VisibleRange(*content, *view, count);
    // Cells are released before new ones are taken, so a row that scrolls out can serve the row
    // that scrolls in during the same pass.
    for (auto it = active_.begin(); it != active_.end();) {
        if (it->first >= range.first && it->first < range.end) {
            ++it;
            continue;
        }
        it->second->root->SetActive(false);
        pool_.push_back(it->second);
        it = active_.erase(it);
    }
    for (int index = range.first; index < range.end; ++index) {
        auto found = active_.find(index);
        CellViews* cell = found != active_.end() ? found->second : nullptr;
        bool bind = rebindAll_ || !cell;
        if (!cell) {
            cell = TakeCell(*content);
            // Leaving here keeps rebindAll_ as it was, so a requested rebind is still due at the
            // next Refresh.
            if (!cell) return;
            cell->itemIndex = index;
            active_[index] = cell;
        }
        Place(*cell, *content);
        if (bind) {
            ++bindCount_;
            BindViews(*cell);
        }
    }
    rebindAll_ = false;
}

CellViews* GridView::TakeCell(RectTransform& content) {
    if (!pool_.empty()) {
        CellViews* cell = pool_.back();
        pool_.pop_back();
        cell->root->SetActive(true);
        return cell;
    }
    GameObject* root = engine().Instantiate(*template_, &content.gameObject());
    if (!root) return nullptr;
    root->SetActive(true);
    std::unique_ptr<CellViews> views = CreateViews();
    // The root must be set before CollectViews, since Find searches from it.
    views->root = root->ref();
    views->rect = RefTo(root->GetComponent<RectTransform>());
    views->CollectViews();
    cells_.push_back(std::move(views));
    return cells_.back().get();
}

void GridView::Place(CellViews& cell, RectTransform& content) const {
    if (!cell.rect) return;
    int cols = std::max(1, columns);
    int column = cell.itemIndex % cols;
    int row = cell.itemIndex / cols;
    float used = cols * cellSize.x + (cols - 1) * spacing.x;
    float free = content.size().x - padding.left - padding.right - used;
    // Spare width is split evenly: three 200 wide columns in 700 start at 50. Columns wider than
    // the content start at the left padding.
    float left = padding.left + std::max(0.0f, free / 2) + column * (cellSize.x + spacing.x);
    float top = padding.top + row * (cellSize.y + spacing.y);
    cell.rect->SetAnchors({0, 1}, {0, 1});
    cell.rect->SetSizeDelta(cellSize);
    Vector2 pivot = cell.rect->pivot();
    // Moves from the cell's top-left corner to its pivot, with y negative below the top anchor:
    // top 210, height 200 and pivot 0.5 give -310.
    cell.rect->SetAnchoredPosition({left + cellSize.x * pivot.x, -top - cellSize.y * (1 - pivot.y)});
}

}  // namespace engine
