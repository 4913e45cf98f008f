/*
 * Sets the five texts by localization tag whenever the dialog is enabled, so a language change
 * shows at the next opening; the text work itself is left to RateDialogTexts.
 */
#include "online/VTLRateDialog.h"

#include "online/RateDialogTexts.h"

void VTLRateDialog::SetActiveText(engine::GameObject* txt, bool isActive) {
    RateDialogTexts::SetActive(txt, isActive);
}

void VTLRateDialog::OnEnable() {
    RateDialogTexts::SetTagText(textTitle, "rate_thank_in_advance");
    RateDialogTexts::SetTagText(textRateApp, "rate_the_app");
    RateDialogTexts::SetTagText(textSpreadWord, "rate_spread_the_word");
    RateDialogTexts::SetTagText(textSendFeedback, "rate_send_feedback");
    RateDialogTexts::SetTagText(textEmail, "rate_email");
}
