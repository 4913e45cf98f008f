// Zoom of a scroll view's content: steps with and without smoothing, clamping, the point kept in
// place, two-finger pinches and the wheel.
#include "engine/ui/PinchZoom.h"

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// The content starts exactly as large as the view, at zoom 1, with a limit of 4 set for the tests.
class PinchZoomTest : public UiFixture {
  protected:
    PinchZoomTest() {
        RectTransform& viewRect = CreateUiObject(*canvasObject, "Picture", {800, 600});
        viewRect.gameObject().AddComponent<Image>();
        viewRect.gameObject().AddComponent<RectMask>();
        scroll = &viewRect.gameObject().AddComponent<ScrollRect>();
        content = &CreateUiObject(viewRect.gameObject(), "Content", {800, 600});
        content->gameObject().AddComponent<Image>();
        scroll->SetContent(content);
        zoom = &viewRect.gameObject().AddComponent<PinchZoom>();
        zoom->maxZoom = 4;
        Step();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    PinchZoom* zoom = nullptr;
};

// The amount is added to the zoom, not multiplied: 1 + 2 = 3, then 5 is cut to 4, and 4 - 10 is
// raised to 1. A smoothing of 0 applies the change inside the call, so no Step is needed.
TEST_F(PinchZoomTest, StepsClampBetweenMinimumAndMaximum) {
    zoom->ZoomIn({0.5f, 0.5f}, 2, 0);
    EXPECT_EQ(zoom->currentZoom(), 3);
    EXPECT_EQ(content->transform().localScale().x, 3);
    zoom->ZoomIn({0.5f, 0.5f}, 2, 0);
    EXPECT_EQ(zoom->currentZoom(), 4);
    zoom->ZoomOut({0.5f, 0.5f}, 10, 0);
    EXPECT_EQ(zoom->currentZoom(), 1);
    EXPECT_EQ(content->transform().localScale().y, 1);
}

TEST_F(PinchZoomTest, SmoothingReachesTheTargetGraduallyAndLargerIsSlower) {
    zoom->ZoomIn({0.5f, 0.25f}, 2, 0.1f);
    // With smoothing the call only sets the target. The zoom itself starts to move in the next
    // frame and must land on exactly 3.
    EXPECT_EQ(zoom->currentZoom(), 1);
    EXPECT_EQ(zoom->targetZoom(), 3);
    Step();
    float fast = zoom->currentZoom();
    EXPECT_GT(fast, 1);
    EXPECT_LT(fast, 3);
    Step(120);
    EXPECT_EQ(zoom->currentZoom(), 3);

    zoom->ZoomOut({0.5f, 0.25f}, 2, 0.5f);
    Step();
    EXPECT_GT(3 - zoom->currentZoom(), 0);
    EXPECT_LT(3 - zoom->currentZoom(), 3 - fast);
}

TEST_F(PinchZoomTest, ZoomKeepsThePointUnderItsPosition) {
    // Screen (0.6, 0.55) of 540 x 960 lies inside the picture, right of and above its centre.
    Vector2 screen{0.6f * 540, 0.55f * 960};
    Vector2 local;
    ASSERT_TRUE(camera.ScreenPointToLocalPointInRectangle(*content, screen, local));
    Rect before = content->rect();
    // The position is a share of the screen, so it names the same point as the pixel pair above.
    // That point is 54 pixels right of the centre and 48 above it, or (108, 96) in canvas units.
    // Doubling the scale without moving the content would make it read (54, 48).
    zoom->ZoomIn({0.6f, 0.55f}, 1, 0);
    Vector2 after;
    ASSERT_TRUE(camera.ScreenPointToLocalPointInRectangle(*content, screen, after));
    // Measuring from the rectangle's corner keeps the comparison valid even if the content's pivot
    // has changed.
    EXPECT_NEAR(after.x - content->rect().x, local.x - before.x, 0.01f);
    EXPECT_NEAR(after.y - content->rect().y, local.y - before.y, 0.01f);
}

TEST_F(PinchZoomTest, TwoFingersPinchAndBlockThePan) {
    Vector2 centre = Screen({540, 960});
    inject.PinchBegin(centre, 100);
    Step();
    EXPECT_TRUE(zoom->pinching());
    EXPECT_TRUE(scroll->panBlocked);
    inject.PinchMove(centre, 150);
    Step();
    inject.PinchMove(centre, 200);
    Step();
    // The zoom follows the finger distance against the one at the start: 200 / 100 = 2.
    EXPECT_NEAR(zoom->currentZoom(), 2, 1e-4f);
    // A ratio of 20 must stop at maxZoom.
    inject.PinchMove(centre, 2000);
    Step();
    EXPECT_EQ(zoom->currentZoom(), 4);
    inject.PinchEnd(centre, 2000);
    Step();
    EXPECT_FALSE(zoom->pinching());
    // The pan block lasts only as long as the pinch, so one-finger scrolling works again
    // afterwards.
    EXPECT_FALSE(scroll->panBlocked);
}

TEST_F(PinchZoomTest, WheelOverTheViewZooms) {
    inject.Wheel(2, Screen({540, 960}));
    Step(60);
    EXPECT_NEAR(zoom->currentZoom(), 1.5f, 1e-3f);
    // The picture spans canvas x 140 to 940 and y 660 to 1260, so (100, 100) is outside it and the
    // wheel there must leave the zoom alone.
    inject.Wheel(2, Screen({100, 100}));
    Step(60);
    EXPECT_NEAR(zoom->currentZoom(), 1.5f, 1e-3f);
}

}  // namespace
}  // namespace engine
