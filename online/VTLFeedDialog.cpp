/*
 * Refreshes the dialog's texts each time it is enabled, and switches between two pairs of cancel
 * and send texts so that one pair is turned on as the other is turned off.
 */
#include "online/VTLFeedDialog.h"

#include "online/RateDialogTexts.h"

void VTLFeedDialog::SetActiveText(engine::GameObject* txt, bool isActive) {
    RateDialogTexts::SetActive(txt, isActive);
}

void VTLFeedDialog::SetKhmerScreenText(bool isKhmer) {
    SetActiveText(RateDialogTexts::ObjectOf(khTextCancel), isKhmer);
    SetActiveText(RateDialogTexts::ObjectOf(khTextSend), isKhmer);
    SetActiveText(RateDialogTexts::ObjectOf(textCancel), !isKhmer);
    SetActiveText(RateDialogTexts::ObjectOf(textSend), !isKhmer);
}

void VTLFeedDialog::OnEnable() {
    RateDialogTexts::SetTagText(textCancel, "rate_cancel");
    RateDialogTexts::SetTagText(textSend, "rate_send");
    // Turns off the kh pair and shows the two button texts that were just filled.
    SetKhmerScreenText(false);
    RateDialogTexts::SetTagText(textYourFeedback, "rate_your_feedback");
}
