/*
 * Fits the pictures to the canvas and keeps the two scroll views in step. Start, a changed canvas
 * size and a change of the banner lead to the same layout routine, which either shrinks the panel
 * above a menu of fixed height or centres it unshrunk, and then fits the strip to it. Mirroring
 * hangs on change events: only the leading view carries this component's listener, which copies
 * the content's place and zoom to the other view. Pointer input in Update decides which view
 * leads.
 */
#include "gameplay/Scale.h"

#include "core/VTLGameSystem.h"
#include "core/VTLIphoneXUIFix.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/PinchZoom.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "online/VTLTapdaqAdapter.h"

namespace {

engine::RectTransform* RectOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

// The pivot goes along because the anchored position places the pivot: the same position with
// another pivot would show another part of the picture.
void CopyPlace(engine::RectTransform& from, engine::RectTransform& to) {
    to.transform().SetLocalPosition(from.transform().localPosition());
    to.transform().SetLocalScale(from.transform().localScale());
    to.SetAnchoredPosition(from.anchoredPosition());
    to.SetPivot(from.pivot());
}

}  // namespace

// Without an ad adapter the answer is false and no room is kept for a banner.
bool Scale::BannerOpen() {
    const VTLTapdaqAdapter* ads = VTLGameSystem::Instance()._tapdaqMediatorService.get();
    return ads && ads->isBannerOpen();
}

void Scale::Start() {
    PositioningBaseOnAdBanner(BannerOpen());
    // Until a finger picks a copy, the bottom copy (where the differences are) leads.
    Drive(true);
}

const engine::RectTransform* Scale::CanvasRect() const {
    const engine::GameObject* canvasObject = engine().Find("Canvas");
    return canvasObject ? canvasObject->GetComponent<engine::RectTransform>() : nullptr;
}

void Scale::PositioningBaseOnAdBanner(bool hasBanner) {
    const engine::RectTransform* canvas = CanvasRect();
    engine::RectTransform* panelRect = RectOf(panel);
    if (!canvas || !panelRect || !bottomMenu) return;
    const engine::Vector2 canvasSize = canvas->size();
    // Remembered only once the panel and the menu are there; until then Update sees a difference
    // and tries again each frame.
    laidOutCanvas_ = canvasSize;
    const float ph = panelRect->size().y;
    const float menuHeight = bottomMenu->size().y;
    const float banner = hasBanner ? BANNER_ROOM : 0;
    // A canvas shorter than the panel gets the small menu. One that could hold the panel, but not
    // together with banner, menu and gap, gets the large one. The menu height compared here is its
    // present one, which an earlier layout may have set.
    if (canvasSize.y < ph) {
        LayOutWithMenu(MENU_SMALL, canvasSize.x, canvasSize.y, banner);
    } else if (canvasSize.y < banner + ph + menuHeight + MENU_GAP) {
        LayOutWithMenu(MENU_LARGE, canvasSize.x, canvasSize.y, banner);
    } else {
        LayOutCentred(canvasSize.y, banner);
    }
    // Comes last, because the strip copies the size, scale and place the panel has just been
    // given.
    FitSeparator();
}

// Gives the panel the height left over. With canvas height 1000, menu 130 and banner 255, v is
// 1000 - 130 - 255 - 20 = 595; a panel 1190 high gets scale 0.5 and its y is 255 + 130 + 20 +
// 297.5 = 702.5. The caller has already checked that the panel and the menu exist.
void Scale::LayOutWithMenu(float menuHeight, float canvasWidth, float canvasHeight, float banner) {
    engine::RectTransform& panelRect = *RectOf(panel);
    const float ph = panelRect.size().y;
    bottomMenu->SetSize({canvasWidth, menuHeight});
    float v = canvasHeight - menuHeight - banner - MENU_GAP;
    // On a very short canvas v can even be negative, and a negative scale would turn the picture
    // over. A panel 1280 high is held at v = 64.
    if (v < ph * MIN_PANEL_SCALE) {
        engine::Log::Error("The canvas is too short for the pictures (" + std::to_string(canvasHeight) +
                           " units); they are shown at the smallest scale.");
        v = ph * MIN_PANEL_SCALE;
    }
    panelRect.SetAnchoredPosition({panelRect.anchoredPosition().x, banner + menuHeight + MENU_GAP + v / 2});
    panelRect.transform().SetLocalScale({v / ph, v / ph, 1});
    bottomMenu->SetAnchoredPosition({bottomMenu->anchoredPosition().x, banner});
}

// Centres the panel between the menu's top and the canvas top, j being the menu's height above the
// bottom edge. Canvas 1500, menu 200 and j 30 give m = 635 and y = 865.
void Scale::LayOutCentred(float canvasHeight, float banner) {
    engine::RectTransform& panelRect = *RectOf(panel);
    const float ph = panelRect.size().y;
    const float menuHeight = bottomMenu->size().y;
    const bool notch = VTLIphoneXUIFix::IsiPhoneX();
    const float j = banner > 0 ? (notch ? 475.0f : 255.0f) : (notch ? 75.0f : 30.0f);
    const float m = (canvasHeight - menuHeight - j) / 2;
    float y = j + menuHeight + m;
    // When half the panel is more than m, the panel moves down until its top meets the canvas top:
    // with ph 1280 the y of 865 drops by 5 to 860, and 860 + 640 = 1500.
    if (m < ph / 2) y -= ph / 2 - m;
    panelRect.SetAnchoredPosition({panelRect.anchoredPosition().x, y});
    bottomMenu->SetAnchoredPosition({bottomMenu->anchoredPosition().x, j});
}

// The strip lies over the gap between the copies: as wide and as scaled as the panel, and, being
// the panel's sibling, at the panel's place.
void Scale::FitSeparator() {
    engine::RectTransform* panelRect = RectOf(panel);
    engine::RectTransform* strip = RectOf(separator);
    if (!panelRect || !strip) return;
    strip->SetSize({panelRect->rect().width, strip->rect().height});
    strip->transform().SetLocalScale(panelRect->transform().localScale());
    strip->SetAnchoredPosition(panelRect->anchoredPosition());
}

void Scale::Update() {
    const engine::RectTransform* canvas = CanvasRect();
    // Runs ahead of the checks on input and scroll views, so a resized window is laid out again
    // without them.
    if (canvas && canvas->size() != laidOutCanvas_) PositioningBaseOnAdBanner(BannerOpen());
    const engine::Input* input = engine::Input::Current();
    const engine::Camera* camera = engine::Camera::Main();
    if (!input || !camera || !bottomScroll || !topScroll) return;
    if (input->GetKeyDown(engine::KeyCode::R)) PositioningBaseOnAdBanner(BannerOpen());
    // A finger (on the desktop the held mouse button, or the wheel) picks the copy that leads.
    const bool fingerDown = input->touchCount() > 0 || input->primaryHeld() || input->mouseScrollDelta() != 0;
    if (!fingerDown) return;
    const engine::Vector2 pointer =
        input->touchCount() > 0 ? input->GetTouch(0).position : input->mousePosition();
    const engine::RectTransform* bottomView = bottomScroll->viewport();
    // The top copy leads for any pointer outside the bottom view, even one outside both.
    Drive(bottomView && camera->RectangleContainsScreenPoint(*bottomView, pointer));
}

// Makes one copy the leader. It can be called on every frame of a touch, as a repeat with the same
// leader changes nothing.
void Scale::Drive(bool bottom) {
    if (!bottomScroll || !topScroll) return;
    engine::ScrollRect& leader = bottom ? *bottomScroll : *topScroll;
    engine::ScrollRect& follower = bottom ? *topScroll : *bottomScroll;
    engine::HandlerId& leaderId = bottom ? bottomListener_ : topListener_;
    engine::HandlerId& followerId = bottom ? topListener_ : bottomListener_;
    // The follower must not carry a listener: mirroring moves its content, and its own change
    // event would then copy back onto the leader.
    follower.onValueChanged.RemoveAll(this);
    followerId = 0;
    // A leader that already has its listener keeps that one; a second would mirror every change
    // twice.
    if (leaderId != 0) return;
    leaderId = leader.onValueChanged.Add(
        [this, bottom](engine::Vector2 value) {
            if (bottom) {
                scrollRectBottomCallBack(value);
            } else {
                scrollRectTopCallBack(value);
            }
        },
        this);
}

void Scale::scrollRectTopCallBack(engine::Vector2 /*value*/) {
    if (topScroll && bottomScroll) Mirror(*topScroll, *bottomScroll);
}

void Scale::scrollRectBottomCallBack(engine::Vector2 /*value*/) {
    if (topScroll && bottomScroll) Mirror(*bottomScroll, *topScroll);
}

void Scale::Mirror(engine::ScrollRect& from, engine::ScrollRect& to) {
    engine::RectTransform* source = from.content();
    engine::RectTransform* target = to.content();
    if (!source || !target) return;
    CopyPlace(*source, *target);
    // The follower's zoom control must know the zoom its content now shows, or its next step
    // (the zoom button, the hint's zoom-out) starts from a zoom the player no longer sees.
    engine::PinchZoom* leaderZoom = from.gameObject().GetComponent<engine::PinchZoom>();
    engine::PinchZoom* followerZoom = to.gameObject().GetComponent<engine::PinchZoom>();
    if (leaderZoom && followerZoom) followerZoom->Follow(*leaderZoom);
}

engine::PinchZoom* Scale::ZoomOf(const engine::Ref<engine::ScrollRect>& scroll) const {
    return scroll ? scroll->gameObject().GetComponent<engine::PinchZoom>() : nullptr;
}

void Scale::ForceZoom() {
    engine::PinchZoom* bottom = ZoomOf(bottomScroll);
    if (!bottom) return;
    // Decided once from the bottom copy and used for both, so that the two cannot step in opposite
    // directions. At maxZoom the button steps out, below it in.
    const bool atLargest = bottom->currentZoom() >= bottom->maxZoom;
    for (engine::PinchZoom* zoom : {bottom, ZoomOf(topScroll)}) {
        if (!zoom) continue;
        if (atLargest) {
            zoom->ZoomOut(ZOOM_POSITION, ZOOM_STEP, ZOOM_SMOOTHING);
        } else {
            zoom->ZoomIn(ZOOM_POSITION, ZOOM_STEP, ZOOM_SMOOTHING);
        }
    }
}

void Scale::ForceZoomOut(bool animate) {
    for (engine::PinchZoom* zoom : {ZoomOf(bottomScroll), ZoomOf(topScroll)}) {
        // A smoothing of 0 stands for the step without animation.
        if (zoom) zoom->ZoomOut(ZOOM_POSITION, ZOOM_STEP, animate ? ZOOM_SMOOTHING : 0);
    }
}

bool Scale::ShouldZoomOut() const {
    const engine::PinchZoom* bottom = ZoomOf(bottomScroll);
    return bottom && bottom->currentZoom() > 1;
}

// Counts the subscribers of both events, whoever added them; this component itself adds at most
// one, on the leader.
size_t Scale::listenerCount() const {
    size_t count = 0;
    if (topScroll) count += topScroll->onValueChanged.SubscriberCount();
    if (bottomScroll) count += bottomScroll->onValueChanged.SubscriberCount();
    return count;
}
