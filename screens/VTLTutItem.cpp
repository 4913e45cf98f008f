/*
 * On an iPhone X, moves the page text to the fixed height NOTCH_TEXT_Y and keeps its horizontal
 * position.
 */
#include "screens/VTLTutItem.h"

#include "core/VTLIphoneXUIFix.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void VTLTutItem::Start() {
    if (!VTLIphoneXUIFix::IsiPhoneX() || !tutText) return;
    if (auto* rect = tutText->gameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, NOTCH_TEXT_Y});
}
