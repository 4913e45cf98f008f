/*
 * Records the selected state and shows it through the label's colour and the check mark, where
 * these exist.
 */
#include "core/VTLLanguageButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void VTLLanguageButton::SetSelected(bool isSelected) {
    selected = isSelected;
    const size_t colour = isSelected ? 1 : 0;
    if (textLanguageName && colour < colors.size()) textLanguageName->SetColor(colors[colour]);
    if (checkSign) checkSign->SetActive(isSelected);
}
