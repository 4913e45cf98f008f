// A recycling grid view on a scroll view: only the cells in view exist, made from one cell
// template and reused while scrolling; the adapter binds each cell that comes into view, once,
// with its views (widgets found by child path) and its item index.
//
//   class LevelGrid : public GridAdapter<Level*, LevelCell> {
//       void UpdateCellViewsHolder(LevelCell& cell) override {
//       cell.title->SetText(Data[cell.itemIndex]->name); }
//   };
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class RectTransform;
class ScrollRect;

// The views of one cell.
class CellViews {
  public:
    virtual ~CellViews() = default;
    // References, since game code may destroy a cell under the grid's content.
    Ref<GameObject> root;
    Ref<RectTransform> rect;
    int itemIndex = -1;

    // Called once when the cell is made: find the widgets here.
    virtual void CollectViews() {}
    // The component of type T on the descendant at `path` ("Icon/Image"); none when missing.
    template <class T>
    T* Find(std::string_view path) const {
        GameObject* found = root ? root->FindChild(path) : nullptr;
        return found ? found->GetComponent<T>() : nullptr;
    }
};

class GridView : public Component {
  public:
    // The template stays inactive; cells are copies of it under the scroll view's content.
    void SetCellTemplate(GameObject* cellTemplate);
    Vector2 cellSize{200, 200};
    Vector2 spacing;
    int columns = 3;
    Padding padding;

    // Rebinds every cell in view (the items changed).
    void NotifyListChanged();
    // Lays out and binds now instead of at the next frame.
    void Refresh();

    int createdCellCount() const { return static_cast<int>(cells_.size()); }
    int visibleCellCount() const { return static_cast<int>(active_.size()); }
    long bindCount() const { return bindCount_; }
    ScrollRect* scrollRect() const;

  protected:
    virtual int ItemCount() const = 0;
    virtual std::unique_ptr<CellViews> CreateViews() = 0;
    virtual void BindViews(CellViews& views) = 0;
    void Update() override { Refresh(); }

  private:
    struct Range {
        int first = 0;
        int end = 0;
    };
    Range VisibleRange(RectTransform& content, RectTransform& view, int count) const;
    CellViews* TakeCell(RectTransform& content);
    void Place(CellViews& cell, RectTransform& content) const;
    void ForgetDestroyedCells();

    Ref<GameObject> template_;
    std::vector<std::unique_ptr<CellViews>> cells_;
    std::map<int, CellViews*> active_;
    std::vector<CellViews*> pool_;
    bool rebindAll_ = false;
    long bindCount_ = 0;
};

template <class TItem, class TViews = CellViews>
class GridAdapter : public GridView {
  public:
    // The items shown; changes through it tell the grid.
    class ItemList {
      public:
        explicit ItemList(GridAdapter& owner) : owner_(owner) {}
        size_t Count() const { return items_.size(); }
        TItem& operator[](size_t i) { return items_[i]; }
        const TItem& operator[](size_t i) const { return items_[i]; }
        const std::vector<TItem>& List() const { return items_; }
        void InsertItemsAtEnd(const std::vector<TItem>& items) { InsertItems(items_.size(), items); }
        void InsertItems(size_t index, const std::vector<TItem>& items) {
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())),
                          items.begin(), items.end());
            owner_.NotifyListChanged();
        }
        void RemoveItems(size_t index, size_t count) {
            if (index >= items_.size()) return;
            auto first = items_.begin() + static_cast<std::ptrdiff_t>(index);
            items_.erase(first, first + static_cast<std::ptrdiff_t>(std::min(count, items_.size() - index)));
            owner_.NotifyListChanged();
        }
        void ResetItems(const std::vector<TItem>& items) {
            items_ = items;
            owner_.NotifyListChanged();
        }

      private:
        GridAdapter& owner_;
        std::vector<TItem> items_;
    };

    ItemList Data{*this};

  protected:
    // One call per cell that comes into view, new or reused.
    virtual void UpdateCellViewsHolder(TViews& views) = 0;

  private:
    int ItemCount() const override { return static_cast<int>(Data.Count()); }
    std::unique_ptr<CellViews> CreateViews() override { return std::make_unique<TViews>(); }
    void BindViews(CellViews& views) override { UpdateCellViewsHolder(static_cast<TViews&>(views)); }
};

}  // namespace engine
