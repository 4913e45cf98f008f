#include "online/VTLStoreRateDialog.h"

#include "engine/ui/Image.h"
#include "online/RateDialogTexts.h"

void VTLStoreRateDialog::SetActiveText(engine::GameObject* txt, bool isActive) {
    RateDialogTexts::SetActive(txt, isActive);
}

void VTLStoreRateDialog::OnEnable() {
    RateDialogTexts::SetTagText(textTitle, "rate_text_feeling_on_star5");
    RateDialogTexts::SetTagText(textDes, "rate_feedback_descript_on_star5_playstore");
    RateDialogTexts::SetTagText(textRate, "rate_button_rate");
    RateDialogTexts::SetTagText(textCancel, "rate_cancel");
}

void VTLStoreRateDialog::Start() {
    if (imageRate) imageRate->SetSprite(androidImageRate);
}
