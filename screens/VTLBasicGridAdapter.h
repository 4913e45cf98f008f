// The level grid's adapter on the recycling grid view: binds one level record to one cell (number,
// thumbnail, lock, progress stars) and hands taps on open cells to the level selection.
#pragma once

#include <memory>
#include <vector>

#include "core/VTLLevelModel.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GridView.h"
#include "screens/GridType.h"
#include "screens/MyGridItemViewsHolder.h"

class VTLBasicGridAdapter
    : public engine::GridAdapter<std::shared_ptr<VTLLevelModel>, MyGridItemViewsHolder> {
  public:
    // One sprite per number of differences found; scene data.
    std::vector<engine::SpritePtr> starSprites;
    GridType gridType = GridType::PLAY;

    void SetItems(const VTLLevelModelList& items) { Data.ResetItems(items); }
    void OnDataRetrieved(const VTLLevelModelList& newItems) { Data.InsertItemsAtEnd(newItems); }
    void AddItemsAt(size_t index, const VTLLevelModelList& items) { Data.InsertItems(index, items); }
    void RemoveItemsFrom(size_t index, size_t count) { Data.RemoveItems(index, count); }
    bool AlreadyInitData() const { return Data.Count() > 0; }
    void NotifyListChangedExternally();

  protected:
    void UpdateCellViewsHolder(MyGridItemViewsHolder& cell) override;
};
