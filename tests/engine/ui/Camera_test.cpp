// Camera and canvas conversions: screen points, world points, rectangle-local points.
#include "engine/ui/Camera.h"

#include "UiFixture.h"

namespace engine {
namespace {

using CameraTest = UiFixture;

// The world scale follows from 10 units over 1920 canvas units. Width stays at 1080 on tall
// windows and height grows: 1000 x 2000 gives 1080 * 2000 / 1000 = 2160.
TEST_F(CameraTest, CanvasIsTenWorldUnitsTallAndFollowsTheAspect) {
    EXPECT_EQ(canvas->size(), (Vector2{1080, 1920}));
    EXPECT_NEAR(canvasObject->transform().localScale().x, 10.0f / 1920, 1e-7f);
    EXPECT_FALSE(canvas->letterboxed());
    canvas->Fit(1000, 2000);
    EXPECT_EQ(canvas->size(), (Vector2{1080, 2160}));
    EXPECT_FALSE(canvas->letterboxed());
    // A window wider than 9:16 shows the portrait canvas whole, fitted to its height.
    for (Vector2 window : {Vector2{1000, 1000}, Vector2{1280, 720}}) {
        canvas->Fit(static_cast<int>(window.x), static_cast<int>(window.y));
        EXPECT_EQ(canvas->size(), (Vector2{1080, 1920}));
        // The height alone sets the scale here: 1000 / 1920 is about 0.521 pixels per canvas unit,
        // and 720 / 1920 is 0.375.
        EXPECT_NEAR(canvas->pixelsPerUnit(), window.y / 1920, 1e-5f);
        EXPECT_TRUE(canvas->letterboxed());
    }
}

TEST_F(CameraTest, ScreenAndWorldPointsMapBothWays) {
    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    // The 540 x 960 screen covers 5.625 x 10 world units, so its corners lie at 2.8125 and 5 from
    // the centre. One world unit is 96 pixels, hence 9.6 pixels for 0.1. The second case checks
    // that z passes through.
    const Case cases[] = {
        {{270, 480, 0}, {0, 0, 0}},
        {{0, 0, 5}, {-2.8125f, -5, 5}},
        {{540, 960, 0}, {2.8125f, 5, 0}},
        {{270 + 9.6f, 480, 0}, {0.1f, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3 world = camera.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.y, c.world.y, 1e-4f);
        EXPECT_EQ(world.z, c.world.z);
        // The computed point goes back in, not the expected one, so this checks a true round trip.
        Vector3 back = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    }
    EXPECT_NEAR(camera.aspect(), 0.5625f, 1e-6f);
}

TEST_F(CameraTest, ScreenPointsInRectanglesUseTheHalfOpenRule) {
    RectTransform& panel = CreateUiObject(*canvasObject, "Panel", {400, 200});
    panel.SetAnchoredPosition({100, -300});
    panel.transform().SetLocalScale({2, 2, 1});
    Vector2 local;
    // The panel's centre is canvas (640, 660), screen (320, 330).
    ASSERT_TRUE(camera.ScreenPointToLocalPointInRectangle(panel, {320, 330}, local));
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    // 100 pixels are 200 canvas units, and the panel's scale of 2 halves that to 100 local units.
    // Likewise 50 pixels down become -50.
    ASSERT_TRUE(camera.ScreenPointToLocalPointInRectangle(panel, {320 + 100, 330 - 50}, local));
    EXPECT_NEAR(local.x, 100, 1e-3f);
    EXPECT_NEAR(local.y, -50, 1e-3f);
    // Scaled by 2, the panel spans screen x 120 to 520 and y 230 to 430.
    EXPECT_TRUE(camera.RectangleContainsScreenPoint(panel, {120, 230}));
    EXPECT_FALSE(camera.RectangleContainsScreenPoint(panel, {520.05f, 330}));
    EXPECT_FALSE(camera.RectangleContainsScreenPoint(panel, {320, 430.05f}));
    EXPECT_TRUE(camera.RectangleContainsScreenPoint(panel, {519.9f, 429.9f}));
}

}  // namespace
}  // namespace engine
