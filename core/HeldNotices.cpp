/*
 * Queues notices as tags and placeholders, and turns them into alert text once alerts can be
 * shown.
 */
#include "core/HeldNotices.h"

#include "core/ALERT_TYPE.h"
#include "core/LocalizationExtention.h"
#include "core/LocalizationManager.h"
#include "core/VTLAlertManager.h"
#include "core/VTLAlertOption.h"

void HeldNotices::Hold(std::string tag, std::vector<SpecialTagReplacer> placeholders) {
    held_.push_back({std::move(tag), std::move(placeholders)});
}

void HeldNotices::ShowWhenPossible() {
    VTLAlertManager* alerts = VTLAlertManager::instance.get();
    if (held_.empty() || !alerts || !alerts->SceneShowsAlerts()) return;
    std::vector<Notice> notices;
    // Emptying the queue first means a notice is shown once, and one held while the alerts are
    // being shown waits for the next call.
    notices.swap(held_);
    for (const Notice& notice : notices) {
        // A tag without a text gives an alert with an empty message.
        const std::string text =
            LocalizationManager::Instance()->GetLocalizedTextForTag(notice.tag).value_or("");
        // A fresh option: a pooled alert would otherwise keep the sizes its last caller gave it.
        const VTLAlertOption option;
        alerts->ShowAlert(LocalizationExtention::ReplaceSpecialTags(text, notice.placeholders), false,
                          ALERT_TYPE::INFO_WITH_OK, nullptr, nullptr, nullptr, nullptr, &option);
    }
}
