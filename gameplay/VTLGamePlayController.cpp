/*
 * Carries a level from its start to the return to the grid. A start builds the difference spots at
 * once and asks for two decoded pictures; when both are in, they are shown together and play,
 * saving and the session begin. A counter shared by starts and departures tells late pictures from
 * current ones. The action buttons check the play state on the click and the controller again
 * after the bounce. Leaving settles a pending result, the session and the save before the manager
 * switches screens.
 */
#include "gameplay/VTLGamePlayController.h"

#include <memory>

#include "content/MarkerSpace.h"
#include "content/VTLBundleManager.h"
#include "content/VTLServiceLoader.h"
#include "content/VTLServiceLoaderInBackground.h"
#include "core/Marker.h"
#include "core/VTLAlertManager.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "core/VTLSoundManager.h"
#include "core/VTLTags.h"
#include "engine/bundle/SpriteDecoder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/BundleSprites.h"
#include "gameplay/GameplayActions.h"
#include "gameplay/Scale.h"
#include "gameplay/VTLDifferentSpot.h"
#include "gameplay/VTLGamePlayManager.h"
#include "gameplay/VTLHintButton.h"
#include "gameplay/VTLRayCast.h"
#include "online/VTLInterstialSystem.h"

namespace {

// Gives null when the manager or its loader is missing; LoadAndDisplayImages passes the result on
// to the decoder as it is, ahead of the background bundle.
std::shared_ptr<engine::ContentBundle> FirstBundle() {
    VTLBundleManager* manager = VTLBundleManager::manager.get();
    return manager && manager->serviceLoader ? manager->serviceLoader->GetGameImagesBundle() : nullptr;
}

std::shared_ptr<engine::ContentBundle> BackgroundBundle() {
    VTLBundleManager* manager = VTLBundleManager::manager.get();
    return manager && manager->serviceLoaderInBackground ? manager->serviceLoaderInBackground->bundle
                                                         : nullptr;
}

bool IsPlaying() { return GameplayActions::Data().gameStat == GAME_STAT::PLAYING; }

VTLRayCast* FindRayCast(engine::Engine& engine) {
    const auto all = engine.FindObjectsOfType<VTLRayCast>(true);
    return all.empty() ? nullptr : all.front();
}

// The back key does not wait for a button's bounce: a completion that comes after the level was left
// would open the pause panel over the level grid or spend a hint unseen.
bool StillPlayingHere(const engine::Ref<VTLGamePlayController>& controller) {
    // The manager disables this component whenever it leaves level play, so enabled() stands for
    // still being in the level.
    return controller && controller->enabled();
}

}  // namespace

// The play counter goes up with the enabling of the component, not in StartPlaying.
void VTLGamePlayController::OnEnable() {
    GameplayActions::PushNavigation(this);
    GameplayActions::LogScreen("Arrived game play screen");
    VTLGameData& data = GameplayActions::Data();
    data.SetGamePlayCounter(data.GamePlayCounter() + 1);
}

// A hint still waiting for the zoom-out belongs to the level being left: given later, it would
// take one from the record's stock unseen. Pictures still decoding belong to it too.
void VTLGamePlayController::OnDisable() {
    StopCoroutine(hintWait_);
    // Decode callbacks carry the number of their start, so raising it makes the outstanding ones
    // drop their picture. Resetting arriving_ also turns waitingForPictures false, which is why
    // PrepareToGoBack asks before it has the manager disable this component.
    ++startGeneration_;
    arriving_.reset();
    GameplayActions::LogScreen("Leave game play screen");
}

void VTLGamePlayController::StartPlaying() {
    VTLGameData& data = GameplayActions::Data();
    if (const auto& rules = VTLGameSystem::Instance().interstitialSystem)
        rules->ShowInterstitialBeforeGameplayAlways();
    if (scale) scale->ForceZoomOut(false);
    GameplayActions::PlayMusic();
    // Must come before the lists are replaced: they hold the references through which the old
    // spots are destroyed.
    RemoveAllSpotColliders();
    spotListTop.emplace();
    spotListBottom.emplace();
    // Taps and the action buttons wait with the level until its pictures show.
    data.gameStat = GAME_STAT::NONE;
    LoadAndDisplayImages();
    // The spots need the picture objects and their parents, not the sprites, so they can be built
    // while the decoding is still going on. Differences found earlier are thereby counted off
    // before play begins.
    GenerateSpotColliders();
    if (buttonGotoEditor) buttonGotoEditor->SetActive(false);
}

// Runs from PictureArrived once both copies are in. The state turns to PLAYING here, which lets
// the action buttons through. The progress is set before the save so that the save includes it,
// and the session starts last, so the wait for the pictures stays outside it.
void VTLGamePlayController::FinishStart() {
    VTLGameData& data = GameplayActions::Data();
    data.gameStat = GAME_STAT::PLAYING;
    if (VTLAlertManager* alerts = VTLAlertManager::instance.get()) alerts->ResetAlertList();
    data.SetProgressToSelectedModel(1);
    data.SaveData();
    data.StartSession();
}

// The first start has no lists yet, and a spot may already be gone; both are skipped. The lists
// keep their dead entries until StartPlaying replaces them.
void VTLGamePlayController::RemoveAllSpotColliders() {
    for (auto* list : {&spotListTop, &spotListBottom}) {
        if (!*list) continue;
        for (const auto& spot : **list) {
            if (spot) engine().Destroy(*spot);
        }
    }
}

// The copies stay hidden until both new pictures have arrived, and the previous level's pictures
// are let go at once rather than held beside the new ones. A decode that is late for its start (the
// level was left or started again) is dropped.
void VTLGamePlayController::LoadAndDisplayImages() {
    const auto& model = GameplayActions::Data().selectedModel;
    const std::string name = model && model->imgName ? *model->imgName : "";
    const uint64_t start = ++startGeneration_;
    // A fresh value with both done flags false; a picture left over from an unfinished earlier
    // start goes with the old one.
    arriving_.emplace();
    ShowPictures(false);
    for (const auto* image : {&topImage, &bottomImage}) {
        if (*image) (*image)->SetSprite(nullptr);
    }
    const engine::SpriteDecoder::Bundles bundles{FirstBundle(), BackgroundBundle()};
    for (const bool top : {false, true}) {
        // The top copy has the suffix "a" and the bottom one "b": an imgName of "cat" asks for
        // "catb" first, then "cata".
        std::string sprite = name + (top ? "a" : "b");
        engine::SpriteDecoder::Of(engine()).Decode(
            bundles, sprite,
            [self = engine::RefTo(this), start, top, sprite](std::shared_ptr<engine::DecodedImage> picture) {
                // If start 3 asked for the picture and the player then left, the counter is 4 and
                // the picture is dropped.
                if (!self || self->startGeneration_ != start) return;
                self->PictureArrived(top, BundleSprites::FromPicture(std::move(picture), sprite));
            });
    }
}

void VTLGamePlayController::ShowPictures(bool shown) {
    for (const auto* image : {&topImage, &bottomImage}) {
        if (*image) (*image)->SetEnabled(shown);
    }
}

void VTLGamePlayController::PictureArrived(bool top, engine::SpritePtr sprite) {
    if (!arriving_) return;
    (top ? arriving_->top : arriving_->bottom) = std::move(sprite);
    (top ? arriving_->topDone : arriving_->bottomDone) = true;
    // The flags are tested, not the sprites, so a copy that came without a picture does not hold
    // the level up forever.
    if (!arriving_->topDone || !arriving_->bottomDone) return;
    if (bottomImage) bottomImage->SetSprite(arriving_->bottom);
    if (topImage) topImage->SetSprite(arriving_->top);
    // Cleared before FinishStart, so that a level in the PLAYING state no longer counts as waiting
    // for its pictures.
    arriving_.reset();
    ShowPictures(true);
    FinishStart();
}

// Takes the first marker row whose imageId equals the selected imgName; later rows with the same
// id are ignored. Without a row, or with a row that has no markers, the level gets no spots.
void VTLGamePlayController::GenerateSpotColliders() {
    VTLGameData& data = GameplayActions::Data();
    const std::string name =
        data.selectedModel && data.selectedModel->imgName ? *data.selectedModel->imgName : "";
    std::shared_ptr<MarkerModel> row;
    for (const auto& candidate : data.markers) {
        if (candidate && candidate->imageId == name) {
            row = candidate;
            break;
        }
    }
    if (!row) {
        engine::Log::Error("Why we cannot find the marker mode of this image name: " + name);
        return;
    }
    if (!row->markerInfos) return;
    for (const MarkerInfo& info : *row->markerInfos) BuildSpotPair(info);
}

// Builds one difference as two linked spots, one over each copy, at the same anchored position.
// Both go into their lists together, so equal indexes in the two lists mean the same difference.
void VTLGamePlayController::BuildSpotPair(const MarkerInfo& info) {
    auto place = [this, &info](const engine::Ref<engine::Image>& picture,
                               std::string_view tag) -> VTLDifferentSpot* {
        engine::GameObject* parent = picture ? picture->gameObject().parent() : nullptr;
        engine::GameObject* spot = InstantiateSpot(info);
        if (!spot) return nullptr;
        // The parent comes first because the scale and positions set below are relative to it. The
        // anchored position sets x and y; the local position then keeps those and flattens z to 0.
        spot->SetParent(parent);
        spot->transform().SetLocalScale({1, 1, 1});
        if (auto* rect = spot->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(info.anchorPos.XY());
        spot->transform().SetLocalPosition(
            {spot->transform().localPosition().x, spot->transform().localPosition().y, 0});
        spot->tag = std::string(tag);
        return spot->GetComponent<VTLDifferentSpot>();
    };
    VTLDifferentSpot* top = place(topImage, VTLTags::TAG_TOP);
    VTLDifferentSpot* bottom = place(bottomImage, VTLTags::TAG_BOTTOM);
    if (!top || !bottom) return;
    top->partner = engine::RefTo(bottom);
    bottom->partner = engine::RefTo(top);
    top->markerInfo = info;
    bottom->markerInfo = info;
    spotListTop->push_back(top->gameObject().ref());
    spotListBottom->push_back(bottom->gameObject().ref());
    VTLGameData& data = GameplayActions::Data();
    // The conditional yields a copy of the optional, kept alive by the reference; a change made
    // through it would not reach the record.
    const auto& found = data.selectedModel ? data.selectedModel->posFound : std::nullopt;
    if (!found) return;
    for (const engine::Vector3& pos : *found) {
        // An exact comparison of x and y that ignores z, so a stored position must hold the very
        // numbers of the marker. The return after the first match keeps a position stored twice
        // from being counted twice: with 5 differences remaining and 2 markers matched, 3 are
        // left.
        if (pos.x == info.anchorPos.x && pos.y == info.anchorPos.y) {
            top->previouslyFound = true;
            bottom->previouslyFound = true;
            data.differenceRemaining -= 1;
            return;
        }
    }
}

// A square marker brings its own size, used for the collider and the frame alike; other types get
// the circle template with a fixed radius.
engine::GameObject* VTLGamePlayController::InstantiateSpot(const MarkerInfo& markerInfo) {
    if (markerInfo.markerType == Marker::MARKER_TYPE::SQUARE) {
        engine::GameObject* spot = engine().Instantiate(spotTemplateForSquare);
        if (!spot) return nullptr;
        if (auto* box = spot->GetComponent<engine::BoxCollider2D>()) box->size = markerInfo.squre;
        // The found frame covers the marked area.
        if (auto* rect = spot->GetComponent<engine::RectTransform>()) rect->SetSize(markerInfo.squre);
        return spot;
    }
    engine::GameObject* spot = engine().Instantiate(spotTemplate);
    if (!spot) return nullptr;
    if (auto* circle = spot->GetComponent<engine::CircleCollider2D>())
        circle->radius = MarkerSpace::CIRCLE_SPOT_RADIUS;
    return spot;
}

// Cancels a pending hand-over whether won or lost, but returns true for a win alone. With 0
// differences and 2 wrong clicks remaining it is a win; with 3 differences and 0 wrong clicks it
// is a loss.
bool VTLGamePlayController::CancelPendingGameOver() {
    VTLGamePlayManager* manager = GameplayActions::FindManager(engine());
    VTLRayCast* rayCast = manager ? manager->rayCast.get() : nullptr;
    if (!rayCast || !rayCast->gameOverPending()) return false;
    rayCast->CancelGameOver();
    const VTLGameData& data = GameplayActions::Data();
    return data.differenceRemaining <= 0 && data.wrongClickRemaining > 0;
}

void VTLGamePlayController::PrepareToGoBack() {
    VTLGamePlayManager* manager = GameplayActions::FindManager(engine());
    if (!manager) return;
    VTLGameData& data = GameplayActions::Data();
    // Has to run before ResetNecessaryData below, since the result is read from the remaining
    // counters in the game data.
    const bool wonBeforeLeaving = CancelPendingGameOver();
    // A level left before its pictures showed never started its session: the one still held is
    // the previous attempt's, already added to its record.
    if (!waitingForPictures()) data.EndSession();
    // The results panel would have recorded the win; leaving before it opened must not lose it.
    if (wonBeforeLeaving) {
        data.SetProgressToSelectedModel(2);
        // There may be no next level, in which case the win is recorded and nothing is unlocked.
        if (const auto next = data.NextLevelModel()) next->unlocked = 1;
    }
    // Saved after the session, the progress and the unlock have been settled, and before the reset
    // clears the running level's data.
    data.SaveData();
    data.ResetNecessaryData();
    manager->StartLevelSelect();
    GameplayActions::PauseMusic();
}

// The button removes this screen from the navigation stack itself; HandleBackPressed goes straight
// to PrepareToGoBack.
void VTLGamePlayController::Clicked_Back() {
    GameplayActions::PopNavigation();
    PrepareToGoBack();
}

void VTLGamePlayController::Clicked_ToPause(engine::RectTransform* button) {
    if (!IsPlaying()) return;
    const auto self = engine::RefTo(this);
    GameplayActions::RunActionButton(button, "Click to show pause screen", [self] {
        if (!StillPlayingHere(self)) return;
        // With the state at PAUSE, IsPlaying turns away further clicks on pause, zoom and hint.
        // Activating the panel lets its own OnEnable stop the music; PrepareToResume there
        // restores the state and the ray cast.
        GameplayActions::Data().gameStat = GAME_STAT::PAUSE;
        if (self->panelPause) self->panelPause->SetActive(true);
        if (VTLRayCast* rayCast = FindRayCast(self->engine())) rayCast->SetEnabled(false);
    });
}

void VTLGamePlayController::ClickToZoom(engine::RectTransform* button) {
    if (!IsPlaying()) return;
    const auto self = engine::RefTo(this);
    GameplayActions::RunActionButton(button, "Click to zoom", [self] {
        if (StillPlayingHere(self) && self->scale) self->scale->ForceZoom();
    });
}

void VTLGamePlayController::OnClicked_Editor() {
    engine().scenes().LoadScene("Editor");
    GameplayActions::PauseMusic();
}

void VTLGamePlayController::Clicked_ShowHint(engine::RectTransform* button) {
    if (!IsPlaying()) return;
    const auto self = engine::RefTo(this);
    GameplayActions::RunActionButton(button, "Click to show hint", [self] {
        if (StillPlayingHere(self)) self->GiveHint();
    });
}

// Picks the candidates and, when the view is zoomed in, puts the hint off until it has zoomed out.
// The stock is checked here but reduced in ShowHint, so a hint that is never shown costs nothing.
void VTLGamePlayController::GiveHint() {
    const auto& model = GameplayActions::Data().selectedModel;
    if (!model || model->hintRemaining <= 0) {
        if (hintButton) hintButton->EventClicked();
        return;
    }
    // The top list is enough: the matching spot on the bottom copy is reached through partner.
    std::vector<engine::GameObject*> remainings;
    if (spotListTop) {
        for (const auto& object : *spotListTop) {
            const VTLDifferentSpot* spot = object ? object->GetComponent<VTLDifferentSpot>() : nullptr;
            if (spot && !spot->previouslyFound) remainings.push_back(object.get());
        }
    }
    if (remainings.empty()) return;
    // The hint may be shown after a wait, during which spots can be destroyed. The callback
    // therefore keeps Refs and filters out the dead ones again before it uses bare pointers.
    std::vector<engine::Ref<engine::GameObject>> chosen;
    for (engine::GameObject* object : remainings) chosen.push_back(object->ref());
    auto show = [self = engine::RefTo(this), chosen] {
        if (!self) return;
        std::vector<engine::GameObject*> live;
        for (const auto& object : chosen) {
            if (object) live.push_back(object.get());
        }
        if (!live.empty()) self->ShowHint(live);
        if (self->hintButton) self->hintButton->EventClicked();
    };
    if (scale && scale->ShouldZoomOut()) {
        // The handle is kept so that OnDisable can stop the wait.
        hintWait_ = StartCoroutine(WaitZoomOutFinished(show));
    } else {
        show();
    }
}

// The callback is taken by value so that it lives in the coroutine across the wait; a reference
// could outlive what it refers to.
engine::Routine VTLGamePlayController::WaitZoomOutFinished(std::function<void()> callBack) {
    if (scale) scale->ForceZoomOut(true);
    co_await engine::WaitForSeconds(HINT_ZOOM_OUT_WAIT);
    if (callBack) callBack();
}

// The list must not be empty, as one entry is picked from it; GiveHint sees to that. The index
// relies on Range leaving out its upper bound: 3 spots give 0, 1 or 2.
void VTLGamePlayController::ShowHint(const std::vector<engine::GameObject*>& remainings) {
    VTLGameData& data = GameplayActions::Data();
    if (data.selectedModel) data.selectedModel->hintRemaining -= 1;
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlaySoundHint();
    const int index = engine().random().Range(0, static_cast<int>(remainings.size()));
    engine::GameObject& spot = *remainings[static_cast<size_t>(index)];
    if (topImage) ShowHintOnCopy(spot.transform().position(), topImage->gameObject());
    const VTLDifferentSpot* spotComponent = spot.GetComponent<VTLDifferentSpot>();
    if (spotComponent && spotComponent->partner && bottomImage)
        ShowHintOnCopy(spotComponent->partner->transform().position(), bottomImage->gameObject());
    // Needs a session, which FinishStart opens after setting the state to PLAYING.
    data.gameplaySession->UseHint();
}

// The marks of each copy go under that copy's picture: under the other copy's picture its own view
// would clip them away.
void VTLGamePlayController::ShowHintOnCopy(engine::Vector3 centre, engine::GameObject& parent) {
    // Hands the parent past ShowHintAt to GetHintTemplate, neither of which takes one. It is
    // cleared afterwards so that a direct call falls back to the top picture.
    hintParent_ = &parent;
    ShowHintAt(centre);
    hintParent_ = nullptr;
}

// Puts three marks on a circle around the spot, redrawing points until they are at least
// HINT_SPACING apart. The loops can end because the spacing suits the radius: with p1 and p2
// opposite each other on a radius of 0.4, p3 can be about 0.566 from both, above the 0.5 asked
// for. A larger spacing or smaller radius could leave p3 no place and hang the loop.
void VTLGamePlayController::ShowHintAt(engine::Vector3 pos) {
    const engine::Vector3 p1 = RandomPointOnCircleEdge(HINT_RADIUS);
    engine::Vector3 p2 = RandomPointOnCircleEdge(HINT_RADIUS);
    engine::Vector3 p3 = RandomPointOnCircleEdge(HINT_RADIUS);
    GetHintTemplate(pos + p1);
    while ((p1.XY() - p2.XY()).Length() < HINT_SPACING) p2 = RandomPointOnCircleEdge(HINT_RADIUS);
    GetHintTemplate(pos + p2);
    while ((p3.XY() - p2.XY()).Length() < HINT_SPACING || (p3.XY() - p1.XY()).Length() < HINT_SPACING)
        p3 = RandomPointOnCircleEdge(HINT_RADIUS);
    GetHintTemplate(pos + p3);
}

// Draws a point in the unit circle and stretches it to the radius: (0.3, 0.4) has length 0.5 and
// becomes (0.24, 0.32) for 0.4. The centre is drawn again because it has no direction and would
// divide by zero.
engine::Vector3 VTLGamePlayController::RandomPointOnCircleEdge(float radius) {
    engine::Vector2 point = engine().random().InsideUnitCircle();
    while (point.Length() == 0) point = engine().random().InsideUnitCircle();
    point = point / point.Length() * radius;
    return {point.x, point.y, 0};
}

engine::GameObject* VTLGamePlayController::GetHintTemplate(engine::Vector3 pos) {
    engine::GameObject* parent = hintParent_ ? hintParent_ : (topImage ? &topImage->gameObject() : nullptr);
    // A level screen whose top picture has gone has nowhere to show the mark.
    if (!parent) return nullptr;
    return MarkAt(pos, *parent);
}

engine::GameObject* VTLGamePlayController::MarkAt(engine::Vector3 position, engine::GameObject& parent) {
    engine::GameObject* mark = engine().Instantiate(showHintTemplate, &parent);
    if (!mark) return nullptr;
    mark->transform().SetLocalEulerAngles({});
    mark->transform().SetPosition(position);
    // The depth is set after the world position, which would otherwise overwrite it.
    if (auto* rect = mark->GetComponent<engine::RectTransform>()) {
        engine::Vector3 anchored = rect->anchoredPosition3D();
        anchored.z = -10;
        rect->SetAnchoredPosition3D(anchored);
    }
    return mark;
}

// Turns the offsets into anchors so that the rectangle keeps its place but scales with its parent.
// In a parent 200 wide, anchors at 0.5 with offsets of -50 and 50 become 0.25 and 0.75 with no
// offsets. A parent without width or height is left alone, as the division needs both.
void VTLGamePlayController::AnchorsToCorners(engine::RectTransform* transform) {
    engine::RectTransform* parent = transform ? transform->parentRect() : nullptr;
    if (!parent) return;
    const engine::Vector2 parentSize = parent->size();
    if (parentSize.x == 0 || parentSize.y == 0) return;
    // Both offsets are read before an anchor is changed, since they are measured from the anchors.
    const engine::Vector2 offsetMin = transform->offsetMin();
    const engine::Vector2 offsetMax = transform->offsetMax();
    transform->SetAnchorMin({transform->anchorMin().x + offsetMin.x / parentSize.x,
                             transform->anchorMin().y + offsetMin.y / parentSize.y});
    transform->SetAnchorMax({transform->anchorMax().x + offsetMax.x / parentSize.x,
                             transform->anchorMax().y + offsetMax.y / parentSize.y});
    transform->SetOffsetMin({0, 0});
    transform->SetOffsetMax({0, 0});
}
