/*
 * Shows the result of a finished level and leads the player on from it. Being enabled settles win
 * or loss from the wrong clicks left, fills the matching group, saves, and takes a place on the
 * navigation stack. The buttons do their work after the bounce and only if the panel is still
 * shown. The next-level button and a completed video end in the same routine, which unlocks and
 * selects the next level before starting it.
 */
#include "gameplay/VTLGameOverController.h"

#include "core/ALERT_TYPE.h"
#include "core/LocalizationManager.h"
#include "core/VTLAlertManager.h"
#include "core/VTLAlertOption.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "core/VTLSoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/GameplayActions.h"
#include "gameplay/VTLGamePlayManager.h"
#include "gameplay/VTLWinGroup.h"
#include "online/RateSystem.h"
#include "online/VTLInterstialSystem.h"
#include "online/VTLTapdaqListener.h"
#include "online/VTLTapdaqVideoRequestService.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

std::string Localized(const char* tag) {
    LocalizationManager* localization = LocalizationManager::Instance();
    // Without a localization manager, or without a text for the tag, the tag itself is shown.
    return localization ? localization->GetLocalizedTextForTag(tag).value_or(tag) : tag;
}

VTLTapdaqVideoRequestService* VideoService() {
    return VTLGameSystem::Instance().tapdaqVideoRequestService.get();
}

bool VideoReady() {
    const VTLTapdaqVideoRequestService* video = VideoService();
    return video && video->isVideoReward();
}

// The back key does not wait for a button's bounce: once it has closed the panel, the button's work
// would start a level from the level grid or pop the grid's own place on the navigation stack.
bool StillShown(const engine::Ref<VTLGameOverController>& panel) {
    return panel && panel->isActiveAndEnabled();
}

}  // namespace

void VTLGameOverController::OnEnable() {
    VTLGameData& data = GameplayActions::Data();
    // Settled before the data is reset below and kept for the log line at the end.
    const bool lost = data.wrongClickRemaining <= 0;
    if (lost) {
        ShowLoss();
    } else {
        ShowWin();
    }
    data.ResetNecessaryData();
    // Saving follows ShowWin, so the progress and the unlocked next level it sets are already in
    // the model.
    data.SaveData();
    GameplayActions::PushNavigation(this);
    // Registered under this panel as owner, so that OnDisable can take it off again. Left on, it
    // would start a level from a hidden panel, and showing the panel again would add a second
    // handler.
    VTLTapdaqListener::OnVideoComplete.Add([this] { OnVideoComplete(); }, this);
    // ShowLoss or ShowWin has just switched the group, so its active state tells a win here.
    if (winGroup && winGroup->activeSelf()) {
        if (auto* rate = engine().FindObjectOfType<Vantrel::Common::RateSystem>()) rate->LogRate();
    }
    GameplayActions::LogScreen(std::string("Arrive gameover screen : ") + (lost ? "Lose" : "Win"));
}

void VTLGameOverController::OnDisable() {
    // The place on the navigation stack is not given up here; the routines that leave the panel
    // pop it.
    VTLTapdaqListener::OnVideoComplete.RemoveAll(this);
    GameplayActions::LogScreen("Leave gameover screen");
}

void VTLGameOverController::ShowLoss() {
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlaySoundLoose();
    SetActive(winGroup, false);
    SetActive(loseGroup, true);
    // Both buttons go off first, so that they stay off when there is no next level.
    SetActive(buttonNextLevel, false);
    SetActive(buttonWatchVideo, false);
    const auto next = GameplayActions::Data().NextLevelModel();
    if (!next) {
        engine::Log::Info("Not found level model ");
        return;
    }
    SetActive(buttonNextLevel, next->unlocked == 1);
    // At most one of the two buttons shows: an unlocked next level can be entered directly, a
    // locked one only through a video, and without a ready video neither is offered.
    SetActive(buttonWatchVideo, VideoReady() && next->unlocked != 1);
}

void VTLGameOverController::ShowWin() {
    VTLGameData& data = GameplayActions::Data();
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlaySoundWin();
    SetActive(winGroup, true);
    SetActive(loseGroup, false);
    data.SetProgressToSelectedModel(2);
    if (winGroup && data.selectedModel) {
        if (auto* stats = winGroup->GetComponent<VTLWinGroup>())
            stats->SetStatsFromModel(*data.selectedModel);
    }
    const auto next = data.NextLevelModel();
    SetActive(buttonNextLevelForWin, next != nullptr);
    // Changes the level model itself, which OnEnable then saves. After the last level there is
    // nothing to unlock and the button stays hidden.
    if (next) next->unlocked = 1;
}

void VTLGameOverController::Clicked_NextLevel(engine::RectTransform* button) {
    // The work runs after the bounce, when the panel may have been destroyed, so it holds a
    // reference that can be tested instead of a bare this.
    const auto self = engine::RefTo(this);
    GameplayActions::RunActionButton(button, "Click to next level", [self] {
        if (StillShown(self)) self->PrepareForNextLevel();
    });
}

void VTLGameOverController::Clicked_RestartLevel(engine::RectTransform* button) {
    const auto self = engine::RefTo(this);
    GameplayActions::RunActionButton(button, "Click to restart level", [self] {
        if (!StillShown(self)) return;
        GameplayActions::Data().ResetNecessaryData();
        VTLGamePlayManager* manager = GameplayActions::FindManager(self->engine());
        // Leaves before the pop, so a panel that cannot restart keeps its place on the stack. The
        // selected level is not changed, so the same one starts again.
        if (!manager) return;
        GameplayActions::PopNavigation();
        manager->StartGame();
    });
}

void VTLGameOverController::Clicked_GoHome(engine::RectTransform* button) {
    // A call without a button, as PrepareForNextLevel makes after the last level, goes home at
    // once: no lock, click sound or bounce.
    if (!button) {
        GameplayActions::LogScreen("Click to level select screen");
        GoHome();
        return;
    }
    const auto self = engine::RefTo(this);
    GameplayActions::RunActionButton(button, "Click to level select screen", [self] {
        if (StillShown(self)) self->GoHome();
    });
}

void VTLGameOverController::GoHome() {
    // The pop has to come before the level grid returns; afterwards it could take the grid's own
    // place off the stack.
    GameplayActions::PopNavigation();
    PrepareGoBack();
}

void VTLGameOverController::WatchVideoToNextLevel(engine::RectTransform* button) {
    const auto self = engine::RefTo(this);
    // The work only asks the question. The button lock is released once the work returns, not when
    // the video is over.
    GameplayActions::RunActionButton(button, "Click to watch video to continue", [self] {
        if (!StillShown(self)) return;
        GameplayActions::Data().gameStat = GAME_STAT::PAUSE;
        VTLAlertManager* alerts = VTLAlertManager::instance.get();
        if (!alerts) return;
        alerts->ShowAlert(
            Localized("txt-watch-for-next-level-confirm"), true, ALERT_TYPE::CONFIRM, nullptr,
            [self] {
                GameplayActions::LogScreen("Agree to play video for next level");
                // The answer comes at a time the player chooses, so the panel is tested once more.
                if (self) self->PlayVideo();
            },
            nullptr, nullptr, nullptr);
    });
}

void VTLGameOverController::OnClicked_Editor() { engine().scenes().LoadScene("Editor"); }

void VTLGameOverController::PrepareGoBack() {
    if (VTLGamePlayManager* manager = GameplayActions::FindManager(engine())) manager->StartLevelSelect();
    GameplayActions::Data().ResetNecessaryData();
}

// Moves the selection one level on and starts it. The next model is looked up while the finished
// level is still selected; the other order would skip a level.
void VTLGameOverController::PrepareForNextLevel() {
    VTLGameData& data = GameplayActions::Data();
    data.ResetNecessaryData();
    const auto next = data.NextLevelModel();
    if (!next) {
        data.SaveData();
        Clicked_GoHome(nullptr);
        return;
    }
    // Needed for the way through the video: after a loss the next level may still be locked, as
    // only ShowWin unlocks it.
    next->unlocked = 1;
    data.selectedModel = next;
    // Saved before the manager is looked up, so the unlocked level is kept even if no game can
    // start.
    data.SaveData();
    VTLGamePlayManager* manager = GameplayActions::FindManager(engine());
    if (!manager) return;
    GameplayActions::PopNavigation();
    manager->StartGame();
}

void VTLGameOverController::PlayVideo() {
    // Asked again because the video may have gone while the question was open. A true answer also
    // means that the service exists, which the next line relies on.
    if (VideoReady()) {
        VideoService()->ShowVideoAds();
        return;
    }
    if (VTLAlertManager* alerts = VTLAlertManager::instance.get())
        alerts->ShowAlert(Localized("txt-video-not-available"), true, ALERT_TYPE::INFO_WITH_OK, nullptr,
                          nullptr, nullptr, nullptr, nullptr);
}

void VTLGameOverController::OnVideoComplete() {
    GameplayActions::LogScreen("Video completed and go next level");
    // Set before the next level is prepared, so the flag is already up when the game starts.
    if (const auto& rules = VTLGameSystem::Instance().interstitialSystem)
        rules->nextLevelByWatchingVideo = true;
    PrepareForNextLevel();
}
