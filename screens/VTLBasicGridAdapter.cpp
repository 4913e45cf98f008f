/*
 * Binds records to recycled cells: each binding sets the widgets anew from the record and replaces
 * the tap listener. A tap goes up the parents to the level selection, so the adapter keeps no
 * reference to it.
 */
#include "screens/VTLBasicGridAdapter.h"

#include <string>

#include "core/PackagedSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "screens/VTLLevelSelectController.h"

void VTLBasicGridAdapter::NotifyListChangedExternally() {
    engine::Log::Info("Data.Count : " + std::to_string(Data.Count()));
    NotifyListChanged();
}

void VTLBasicGridAdapter::UpdateCellViewsHolder(MyGridItemViewsHolder& cell) {
    const std::shared_ptr<VTLLevelModel> record = Data[static_cast<size_t>(cell.itemIndex)];
    if (!record) return;
    if (cell.levelText) cell.levelText->SetText(std::to_string(record->level));
    if (cell.itemImage) {
        const std::string path =
            "Thumbnails/" + record->imgSource.value_or("") + ".com/" + record->imgName.value_or("") + "a";
        cell.itemImage->SetSprite(PackagedSprites::Load(engine(), path));
    }
    if (cell.imageStarProgress) {
        const int found = record->differencesFound;
        cell.imageStarProgress->gameObject().SetActive(found > 0);
        // With six sprites, 1 to 5 differences pick their own sprite; index 0 goes unused because
        // the image is hidden at zero.
        if (found > 0 && found < static_cast<int>(starSprites.size()))
            cell.imageStarProgress->SetSprite(starSprites[static_cast<size_t>(found)]);
    }
    // The cell may have served another record, whose listener must go even if the new record is
    // locked.
    if (cell.button) cell.button->onClick.Clear();
    // This writes to the shared record, not just to the cell.
    if (cell.itemIndex == 0 && record->level == 1) record->unlocked = 1;
    const bool open = record->unlocked == 1;
    if (cell.itemImageLocked) cell.itemImageLocked->gameObject().SetActive(!open);
    if (!open || !cell.button) return;
    // The listener shares ownership of the record, so the record outlives its removal from the
    // list.
    cell.button->onClick.Add([grid = engine::RefTo(this), record] {
        if (!grid) return;
        if (auto* selection = grid->gameObject().GetComponentInParent<VTLLevelSelectController>())
            selection->OnCellTapped(record);
    });
}
