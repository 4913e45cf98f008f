// Level play's picture layout and mirrored zoom: fits the picture panel, the separator strip and
// the bottom menu into the canvas above the banner room, and keeps the two copies of the picture
// panned and zoomed alike, the copy under the finger leading.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "online/IAdBannerLayout.h"

namespace engine {
class GameObject;
class PinchZoom;
class RectTransform;
class ScrollRect;
}  // namespace engine

class Scale : public engine::Component, public IAdBannerLayout {
  public:
    static constexpr float BANNER_ROOM = 255;
    static constexpr float MENU_SMALL = 130;
    static constexpr float MENU_LARGE = 200;
    static constexpr float MENU_GAP = 20;
    static constexpr engine::Vector2 ZOOM_POSITION{0.5f, 0.25f};
    static constexpr float ZOOM_STEP = 2;
    static constexpr float ZOOM_SMOOTHING = 0.1f;
    // Below this the panel would vanish: a canvas too short for any layout keeps it this small.
    static constexpr float MIN_PANEL_SCALE = 0.05f;

    // Scene data.
    engine::Ref<engine::GameObject> separator;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> panelBottom;
    engine::Ref<engine::ScrollRect> topScroll;
    engine::Ref<engine::GameObject> topContent;
    engine::Ref<engine::ScrollRect> bottomScroll;
    engine::Ref<engine::RectTransform> bottomMenu;

    void PositioningBaseOnAdBanner(bool hasBanner) override;
    void ForceZoom();
    void ForceZoomOut(bool animate);
    bool ShouldZoomOut() const;
    void scrollRectTopCallBack(engine::Vector2 value);
    void scrollRectBottomCallBack(engine::Vector2 value);

    // The mirroring listeners now on the two copies' change notifications (0 or 1 each).
    size_t listenerCount() const;

  protected:
    void Start() override;
    void Update() override;

  private:
    void LayOutWithMenu(float menuHeight, float canvasWidth, float canvasHeight, float banner);
    void LayOutCentred(float canvasHeight, float banner);
    void FitSeparator();
    void Drive(bool bottom);
    void Mirror(engine::ScrollRect& from, engine::ScrollRect& to);
    engine::PinchZoom* ZoomOf(const engine::Ref<engine::ScrollRect>& scroll) const;
    static bool BannerOpen();
    const engine::RectTransform* CanvasRect() const;

    engine::HandlerId topListener_ = 0;
    engine::HandlerId bottomListener_ = 0;
    // The canvas size of the last layout: a resized window changes the canvas height.
    engine::Vector2 laidOutCanvas_;
};
