// The level-play screen: starts the level that the data model has selected (pictures, difference
// spots, state, save, play session), runs the pause, zoom and hint buttons, and takes the player
// back to the level grid.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/INavigationStack.h"
#include "core/MarkerInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine
class Scale;
class VTLHintButton;

class VTLGamePlayController : public engine::Component, public INavigationStack {
  public:
    using SpotList = std::vector<engine::Ref<engine::GameObject>>;
    static constexpr float HINT_RADIUS = 0.4f;
    static constexpr float HINT_SPACING = 0.5f;
    static constexpr float HINT_ZOOM_OUT_WAIT = 0.5f;

    // Scene data.
    engine::Ref<VTLHintButton> hintButton;
    engine::Ref<Scale> scale;
    engine::Ref<engine::GameObject> buttonGotoEditor;
    engine::Ref<engine::GameObject> panelPause;
    std::string showHintTemplate;
    engine::Ref<engine::Image> topImage;
    engine::Ref<engine::Image> bottomImage;
    std::string spotTemplate;
    std::string spotTemplateForSquare;
    // The running level's spots in marker order; none before the first start.
    std::optional<SpotList> spotListTop;
    std::optional<SpotList> spotListBottom;

    // Runs the start up to the pictures; the level plays (and the rest of the start runs) once both
    // pictures, decoded off the main thread, are shown, normally a frame or two later.
    void StartPlaying();
    // Whether a started level still waits for its pictures.
    bool waitingForPictures() const { return arriving_.has_value(); }
    void RemoveAllSpotColliders();
    void LoadAndDisplayImages();
    void GenerateSpotColliders();
    engine::GameObject* InstantiateSpot(const MarkerInfo& markerInfo);
    void PrepareToGoBack();
    void Clicked_Back();
    void Clicked_ToPause(engine::RectTransform* button);
    void ClickToZoom(engine::RectTransform* button);
    void OnClicked_Editor();
    void Clicked_ShowHint(engine::RectTransform* button);
    void ShowHint(const std::vector<engine::GameObject*>& remainings);
    void ShowHintAt(engine::Vector3 pos);
    engine::Vector3 RandomPointOnCircleEdge(float radius);
    engine::GameObject* GetHintTemplate(engine::Vector3 pos);
    engine::Routine WaitZoomOutFinished(std::function<void()> callBack);
    void AnchorsToCorners(engine::RectTransform* transform);

    void HandleBackPressed() override { PrepareToGoBack(); }
    BackNavigationType GetBackNavigationType() override { return BackNavigationType::AUTO_CONFIRM; }
    std::string GetName() override { return "Gameplay Controller"; }
    std::string GetConfirmMessage() override { return ""; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The pictures of the start under way as they arrive; a copy is done once it arrived, with or
    // without a picture. Value-initialised (nothing done yet): member initialisers here would keep
    // Clang from seeing it as default-constructible inside the optional below.
    struct ArrivingPictures {
        engine::SpritePtr top;
        engine::SpritePtr bottom;
        bool topDone;
        bool bottomDone;
    };

    void ShowPictures(bool shown);
    void PictureArrived(bool top, engine::SpritePtr sprite);
    void FinishStart();
    void BuildSpotPair(const MarkerInfo& info);
    void ShowHintOnCopy(engine::Vector3 centre, engine::GameObject& parent);
    engine::GameObject* MarkAt(engine::Vector3 position, engine::GameObject& parent);
    void GiveHint();
    // Whether a pending hand-over to the results panel belonged to a win.
    bool CancelPendingGameOver();

    engine::GameObject* hintParent_ = nullptr;
    engine::RoutineHandle hintWait_;
    // Counts starts and departures: a picture decoded for an earlier one is dropped on arrival.
    uint64_t startGeneration_ = 0;
    std::optional<ArrivingPictures> arriving_;
};
