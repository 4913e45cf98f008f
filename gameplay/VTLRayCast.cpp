/*
 * Turns a press and release into one tap, then resolves it in three steps: the pointer's half of
 * the panel gives a tag, the tag filters the colliders under the tap, and the first hits decide
 * between a found spot and a wrong click. Both outcomes update the counters in the shared game
 * data, and a counter reaching zero ends the level. Ending sets gameStat to GAME_OVER, which stops
 * further taps, and starts a delayed coroutine that closes the session and opens the results.
 */
#include "gameplay/VTLRayCast.h"

#include <vector>

#include "core/VTLGameData.h"
#include "core/VTLGameSetting.h"
#include "core/VTLSoundManager.h"
#include "core/VTLTags.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameplayActions.h"
#include "gameplay/VTLDifferentSpot.h"
#include "gameplay/VTLGamePlayManager.h"

namespace {

// With no main camera the screen position passes through unchanged.
engine::Vector2 WorldPoint(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorldPoint(engine::Vector3(screen)).XY() : screen;
}

VTLSoundManager* Sound() { return VTLSoundManager::instance.get(); }

}  // namespace

// A click that starts or resumes play (a level cell, the resume button, an alert's answer) can go
// down and up within the frame that turns play on; it belongs to that button, not to the picture
// under it, so the first frame of play takes no pointer input.
void VTLRayCast::Update() {
    const engine::Input* input = engine::Input::Current();
    if (!input || !VTLGameData::instance) return;
    const bool playing = VTLGameData::instance->gameStat == GAME_STAT::PLAYING;
    const bool wasPlaying = playedLastFrame_;
    // Stored before the early return, so the second frame of play already accepts input.
    playedLastFrame_ = playing;
    if (!wasPlaying) return;
    if (input->primaryDown() && playing) mousePosStart = WorldPoint(input->primaryPosition());
    if (input->primaryUp() && playing) {
        const engine::Vector2 p = WorldPoint(input->primaryPosition());
        if ((p - mousePosStart).Length() < TAP_TOLERANCE) DetectClick({p.x, p.y, 5});
    }
}

// Reads the live pointer instead of taking a point, so it fits DetectClick only within the frame
// of the release.
std::string VTLRayCast::TagUnderPointer() const {
    const engine::Input* input = engine::Input::Current();
    const engine::Camera* camera = engine::Camera::Main();
    engine::Vector2 local;
    if (!input || !camera || !gamePlayPanel ||
        !camera->ScreenPointToLocalPointInRectangle(*gamePlayPanel, input->primaryPosition(), local))
        return {};
    const bool inside = gamePlayPanel->rect().Contains(local);
    std::string tag;
    if (local.y < 0 && inside) tag = VTLTags::TAG_BOTTOM;
    if (local.y > 0 && inside) tag = VTLTags::TAG_TOP;
    return tag;
}

void VTLRayCast::DetectClick(engine::Vector3 mousePosition) {
    const std::vector<engine::Collider2D*> all =
        engine::Physics2D::OverlapPointAll(engine(), mousePosition.XY());
    const std::string tag = TagUnderPointer();
    std::vector<engine::Collider2D*> hits;
    for (engine::Collider2D* hit : all) {
        // Only colliders of the tapped half count, so a spot in one picture cannot answer a tap on
        // the other.
        if (hit->gameObject().tag == tag) hits.push_back(hit);
    }
    if (hits.empty()) return;
    VTLDifferentSpot* spot = hits[0]->gameObject().GetComponent<VTLDifferentSpot>();
    // A tap can hit both the picture's area and a spot, in either order, so a second hit is tried
    // before calling it wrong.
    if (!spot && hits.size() >= 2) spot = hits[1]->gameObject().GetComponent<VTLDifferentSpot>();
    if (spot) {
        CheckFoundSpot(*spot);
    } else {
        CheckWrongClick(mousePosition, hits[0]->gameObject());
    }
}

void VTLRayCast::CheckFoundSpot(VTLDifferentSpot& spot) {
    // A repeated tap on a found spot only places a mark and returns, with no change to counters or
    // lives.
    if (spot.previouslyFound) {
        if (engine::GameObject* mark =
                engine().Instantiate(alreadyFoundTemplate, spot.gameObject().parent())) {
            mark->transform().SetLocalEulerAngles({});
            mark->transform().SetPosition(spot.transform().position());
        }
        return;
    }
    VTLGameData& data = GameplayActions::Data();
    if (VTLSoundManager* sound = Sound()) {
        sound->PlaySoundFound();
        sound->PlaySoundDifference(0.5f);
    }
    spot.FoundTheSpot();
    // The same difference has a spot in each picture: both are marked, yet differenceRemaining
    // drops by one.
    if (VTLDifferentSpot* partner = spot.partner.get()) partner->FoundTheSpot();
    data.differenceRemaining -= 1;
    if (data.selectedModel) data.selectedModel->differencesFound += 1;
    KeepFoundPos(spot.markerInfo.anchorPos);
    CheckWin();
    // Saving comes last so the counts and the kept position are in place.
    data.SaveData();
}

void VTLRayCast::CheckWrongClick(engine::Vector3 mousePosition, engine::GameObject& parent) {
    VTLGameData& data = GameplayActions::Data();
    if (VTLSoundManager* sound = Sound()) sound->PlaySoundMiss();
    if (engine::GameObject* mark = engine().Instantiate(missClickTemplate, &parent)) {
        mark->transform().SetLocalEulerAngles({});
        mark->transform().SetPosition(mousePosition);
    }
    data.wrongClickRemaining -= 1;
    CheckLose();
    if (VTLGameSetting* setting = VTLGameSetting::instance.get(); setting && setting->Vibration())
        engine::PlatformServices::Of(engine()).Vibrate();
    // EndSession waits for the coroutine, so a life that ends the level is still taken before the
    // session closes.
    data.gameplaySession->TakeLife();
}

void VTLRayCast::KeepFoundPos(engine::Vector3 pos) {
    const auto& model = GameplayActions::Data().selectedModel;
    if (!model) return;
    // posFound is empty until the first find, so the list is made on demand.
    if (!model->posFound) model->posFound.emplace();
    model->posFound->push_back(pos);
}

void VTLRayCast::CheckWin() {
    if (GameplayActions::Data().differenceRemaining <= 0) EndLevel();
}

void VTLRayCast::CheckLose() {
    if (GameplayActions::Data().wrongClickRemaining <= 0) EndLevel();
}

void VTLRayCast::EndLevel() {
    GameplayActions::PauseMusic();
    GameplayActions::Data().gameStat = GAME_STAT::GAME_OVER;
    gameOver_ = StartCoroutine(ShowGameOver());
}

engine::Routine VTLRayCast::ShowGameOver() {
    co_await engine::WaitForSeconds(GAME_OVER_WAIT);
    VTLGamePlayManager* manager = GameplayActions::FindManager(engine());
    if (!manager) co_return;
    // The session is ended before StartGameOver, so the results open on a closed one.
    GameplayActions::Data().EndSession();
    GameplayActions::PopNavigation();
    manager->StartGameOver();
}

void VTLRayCast::CancelGameOver() { StopCoroutine(gameOver_); }
