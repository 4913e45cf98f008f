// The widgets of one level cell, found by child path when the grid makes the cell.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MyGridItemViewsHolder : public engine::CellViews {
  public:
    engine::Text* levelText = nullptr;
    engine::Image* itemImage = nullptr;
    engine::Image* itemImageLocked = nullptr;
    engine::Button* button = nullptr;
    engine::Image* imageStarProgress = nullptr;

    void CollectViews() override {
        levelText = Find<engine::Text>("ImageCircle/TextLevel");
        itemImage = Find<engine::Image>("ItemImageGroup/ItemMask/ItemImage");
        itemImageLocked = Find<engine::Image>("ImageLocked");
        button = Find<engine::Button>("ItemImageGroup/Button");
        imageStarProgress = Find<engine::Image>("ImageStarProgress");
    }
};
