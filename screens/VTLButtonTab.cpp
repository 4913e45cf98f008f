/*
 * Switches background and title between two pairs of colours, passing over a reference that is
 * unset.
 */
#include "screens/VTLButtonTab.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void VTLButtonTab::ApplySelected(bool selected) {
    if (imageBg) imageBg->SetColor(selected ? selectedBgColor : normalBgColor);
    if (textTitle) textTitle->SetColor(selected ? selectedTextColor : normalTextColor);
}
