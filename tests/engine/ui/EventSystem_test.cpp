// Pointer routing: topmost raycast target, bubbling to the first handler, click versus drag, the
// right button, and drags handed to the nearest scroll view.
#include "engine/ui/EventSystem.h"

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// Logs handler calls in order, so a test can compare the whole sequence, including the absence of
// a click after a drag.
struct Recorder : Component, IPointerClickHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string> events;
    // Starts on a button that no test presses, so a later match proves the click handler wrote it.
    PointerButton lastButton = PointerButton::Middle;
    void OnPointerClick(PointerEventData& d) override {
        events.push_back("click");
        lastButton = d.button;
    }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override {
        // Runs of drag calls collapse into one entry, which keeps the expected list independent of
        // how many frames a drag takes.
        if (events.empty() || events.back() != "drag") events.push_back("drag");
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

class EventSystemTest : public UiFixture {
  protected:
    // The position counts from the parent's centre, so {100, 100} directly under the canvas lands
    // at canvas (640, 1060). Later siblings lie on top of earlier ones, which makes the order of
    // Box calls part of each test.
    Image& Box(GameObject& parent, const char* name, Vector2 size, Vector2 at) {
        RectTransform& rect = CreateUiObject(parent, name, size);
        rect.SetAnchoredPosition(at);
        return rect.gameObject().AddComponent<Image>();
    }
};

TEST_F(EventSystemTest, TopmostRaycastTargetTakesTheHit) {
    Image& below = Box(*canvasObject, "Below", {400, 400}, {0, 0});
    Image& above = Box(*canvasObject, "Above", {200, 200}, {100, 100});
    Image& label = Box(*canvasObject, "Label", {1000, 1000}, {0, 0});
    // The label is created last and covers both boxes, so it would take each hit below if it
    // stayed a target.
    label.raycastTarget = false;
    const Vector2 centre = Screen({440, 860});
    // Canvas (690, 1110) lies in both boxes, and the later one wins. (440, 860) lies only in the
    // lower box, and (990, 960) only in the label, which gives no hit.
    EXPECT_EQ(ui.events().Raycast(Screen({540 + 150, 960 + 150})), &above.gameObject());
    EXPECT_EQ(ui.events().Raycast(centre), &below.gameObject());
    EXPECT_EQ(ui.events().Raycast(Screen({540 + 450, 960})), nullptr);
    above.gameObject().SetActive(false);
    EXPECT_EQ(ui.events().Raycast(Screen({540 + 150, 960 + 150})), &below.gameObject());
}

TEST_F(EventSystemTest, MasksHideChildrenOutsideTheirRectangle) {
    Image& viewport = Box(*canvasObject, "Viewport", {200, 200}, {0, 0});
    viewport.gameObject().AddComponent<RectMask>();
    // The child spans canvas x 240 to 840 but the mask only 440 to 640. So x 590 hits the child,
    // while x 740 is inside the child and still hits nothing.
    Image& inner = Box(viewport.gameObject(), "Inner", {600, 200}, {0, 0});
    EXPECT_EQ(ui.events().Raycast(Screen({540 + 50, 960})), &inner.gameObject());
    EXPECT_EQ(ui.events().Raycast(Screen({540 + 200, 960})), nullptr);
}

TEST_F(EventSystemTest, ClicksBubbleToTheButtonAndRespectInteractable) {
    Image& face = Box(*canvasObject, "Button", {300, 120}, {0, 0});
    Button& button = face.gameObject().AddComponent<Button>();
    // The icon covers the button's centre and has no click handler, so the click has to travel up
    // to the parent.
    Box(face.gameObject(), "Icon", {60, 60}, {0, 0});
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    ClickCanvas({540, 960});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    ClickCanvas({540, 960});
    EXPECT_EQ(clicks, 1);
    // Interaction comes back before the listeners are cleared, so the unchanged count can only
    // come from the empty listener list.
    button.SetInteractable(true);
    button.onClick.Clear();
    ClickCanvas({540, 960});
    EXPECT_EQ(clicks, 1);
}

// The tint shows in the drawn colour during the hold, and the release must restore the red channel
// to exactly 1.
TEST_F(EventSystemTest, ButtonShowsThePressedTintWhileHeld) {
    Image& face = Box(*canvasObject, "Button", {300, 120}, {0, 0});
    face.gameObject().AddComponent<Button>();
    inject.PressCanvas({540, 960});
    Step();
    EXPECT_LT(face.drawnColor().r, 1.0f);
    inject.ReleaseCanvas({540, 960});
    Step();
    EXPECT_EQ(face.drawnColor().r, 1.0f);
}

// A press yields either a click or a drag sequence, not both. The second drag covers 100 canvas
// units, or 50 pixels, so it passes the threshold and its release adds no click.
TEST_F(EventSystemTest, ThresholdSeparatesClickFromDrag) {
    Image& area = Box(*canvasObject, "Area", {800, 800}, {0, 0});
    Recorder& recorder = area.gameObject().AddComponent<Recorder>();
    // 8 canvas units are 4 pixels, under the 10-pixel threshold.
    DragCanvas({540, 960}, {548, 960}, 2);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"click"}));
    recorder.events.clear();
    DragCanvas({540, 960}, {640, 960}, 4);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"begin", "drag", "end"}));
}

TEST_F(EventSystemTest, RightButtonClicksCarryTheirButton) {
    Image& area = Box(*canvasObject, "Area", {800, 800}, {0, 0});
    Recorder& recorder = area.gameObject().AddComponent<Recorder>();
    inject.PressCanvas({540, 960}, PointerButton::Right);
    Step();
    inject.ReleaseCanvas({540, 960}, PointerButton::Right);
    Step();
    ASSERT_EQ(recorder.events, (std::vector<std::string>{"click"}));
    EXPECT_EQ(recorder.lastButton, PointerButton::Right);
}

TEST_F(EventSystemTest, DragOnAButtonMovesTheScrollViewInstead) {
    Image& view = Box(*canvasObject, "Scroll", {600, 600}, {0, 0});
    view.gameObject().AddComponent<RectMask>();
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    RectTransform& content = CreateUiObject(view.gameObject(), "Content", {600, 2000});
    // Anchored along the view's top edge with a size delta of 0 across, the content takes the
    // view's width. With the pivot at its top, anchoredPosition().y reads as the distance
    // scrolled: 0 shows the top and upward drags raise it. The 2000-unit content leaves 1400 units
    // to scroll in a 600-unit view, so a 200-unit drag stays clear of the end.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 2000});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    Image& face = Box(content.gameObject(), "Button", {300, 150}, {0, -300});
    int clicks = 0;
    face.gameObject().AddComponent<Button>().onClick.Add([&] { ++clicks; });
    Step();
    // The button's centre sits 300 units below the view's top, canvas y 960 + 300 - 300.
    DragCanvas({540, 960}, {540, 1160}, 5);
    EXPECT_EQ(clicks, 0);
    // The first 10 pixels only cross the drag threshold; the rest moves the content.
    EXPECT_GT(content.anchoredPosition().y, 150);
}

}  // namespace
}  // namespace engine
