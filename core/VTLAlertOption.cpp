/*
 * Looks up the three button texts once, at construction; a tag without a text gives an empty
 * string.
 */
#include "core/VTLAlertOption.h"

#include "core/LocalizationManager.h"

VTLAlertOption::VTLAlertOption() {
    LocalizationManager* localization = LocalizationManager::Instance();
    buttonOkText = localization->GetLocalizedTextForTag("txt-ok").value_or("");
    buttonYesText = localization->GetLocalizedTextForTag("txt-yes").value_or("");
    buttonNoText = localization->GetLocalizedTextForTag("txt-no").value_or("");
}
