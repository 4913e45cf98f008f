/*
 * Works as a two-state switch: while hints remain the counter shows, and at zero a click leads to
 * an alert that offers a rewarded video. The reward comes back through the listener's video
 * events, which are subscribed only while the button is enabled, and ends in AddHints. Alerts run
 * with gameStat at PAUSE, and their answers set it back to PLAYING.
 */
#include "gameplay/VTLHintButton.h"

#include <string>

#include "core/ALERT_TYPE.h"
#include "core/LocalizationManager.h"
#include "core/VTLAlertManager.h"
#include "core/VTLAlertOption.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayActions.h"
#include "online/VTLTapdaqListener.h"
#include "online/VTLTapdaqVideoRequestService.h"

namespace {

std::string Localized(const char* tag) {
    LocalizationManager* localization = LocalizationManager::Instance();
    return localization ? localization->GetLocalizedTextForTag(tag).value_or(tag) : tag;
}

// With no level selected this gives 0, which puts the button in its video state.
int HintsLeft() {
    const auto& model = GameplayActions::Data().selectedModel;
    return model ? model->hintRemaining : 0;
}

void SetPlaying() { GameplayActions::Data().gameStat = GAME_STAT::PLAYING; }

}  // namespace

void VTLHintButton::OnEnable() {
    ShowCounter();
    ShowState(HintsLeft() <= 0 ? BUTTONHINT_STAT::VIDEO : BUTTONHINT_STAT::FREE);
    // The handlers hold a raw this, so OnDisable must remove them; the second argument is the key
    // RemoveAll finds them by.
    VTLTapdaqListener::OnVideoComplete.Add([this] { OnVideoComplete(); }, this);
    VTLTapdaqListener::OnVideoFailed.Add([this] { OnVideoFailed(); }, this);
}

void VTLHintButton::OnDisable() {
    VTLTapdaqListener::OnVideoComplete.RemoveAll(this);
    VTLTapdaqListener::OnVideoFailed.RemoveAll(this);
}

void VTLHintButton::Update() {
    const engine::Input* input = engine::Input::Current();
    if (input && input->GetKeyDown(engine::KeyCode::H)) AddHints(DEVELOPER_REWARD);
}

void VTLHintButton::EventClicked() {
    ShowCounter();
    if (state == BUTTONHINT_STAT::VIDEO) {
        OfferVideo();
    } else if (HintsLeft() <= 0) {
        // Running out is noticed here: the first click at zero only switches the icon, and the
        // next one offers the video.
        ShowState(BUTTONHINT_STAT::VIDEO);
    }
}

// The back key closes an alert through its OK action, so No is given as OK too.
void VTLHintButton::OfferVideo() {
    GameplayActions::Data().gameStat = GAME_STAT::PAUSE;
    VTLAlertManager* alerts = VTLAlertManager::instance.get();
    if (!alerts) return;
    VTLAlertOption option;
    option.messageTextSize = 90;
    option.buttonTextSize = 80;
    // The alert can outlive this button, so the answer checks the reference before playing.
    const auto self = engine::RefTo(this);
    alerts->ShowAlert(
        Localized("txt-watch-for-a-hint"), true, ALERT_TYPE::CONFIRM, SetPlaying,
        [self] {
            // Play resumes first; PlayVideo pauses again itself when no video is ready and its own
            // alert has to be answered.
            SetPlaying();
            if (self) self->PlayVideo();
        },
        SetPlaying, nullptr, &option);
}

void VTLHintButton::PlayVideo() {
    VTLTapdaqVideoRequestService* video = VTLGameSystem::Instance().tapdaqVideoRequestService.get();
    if (video && video->isVideoReward()) {
        video->ShowVideoAds();
        return;
    }
    GameplayActions::Data().gameStat = GAME_STAT::PAUSE;
    if (VTLAlertManager* alerts = VTLAlertManager::instance.get())
        alerts->ShowAlert(Localized("txt-video-not-available"), true, ALERT_TYPE::INFO_WITH_OK, SetPlaying,
                          nullptr, nullptr, nullptr, nullptr);
}

void VTLHintButton::AddHints(int count) {
    ShowState(BUTTONHINT_STAT::FREE);
    // Hints go into the selected level's model, so ShowCounter has to follow: 0 plus a reward of 2
    // shows 2.
    if (const auto& model = GameplayActions::Data().selectedModel) model->hintRemaining += count;
    ShowCounter();
}

void VTLHintButton::ShowState(BUTTONHINT_STAT value) {
    state = value;
    if (iconVideo) iconVideo->SetActive(value == BUTTONHINT_STAT::VIDEO);
    if (iconCounter) iconCounter->SetActive(value == BUTTONHINT_STAT::FREE);
}

void VTLHintButton::ShowCounter() {
    if (textCounter) textCounter->SetText(std::to_string(HintsLeft()));
}
