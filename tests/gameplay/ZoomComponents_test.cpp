// The three zoom components that no scene uses: a pinch grows their target within its bounds, and
// the zooming scroll view follows the wheel.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "gameplay/PinchableScrollPanel.h"
#include "gameplay/UIZoomImage.h"
#include "gameplay/ZoomInZoomOut.h"
#include "tests/core/ServicesTestBed.h"

namespace {

class ZoomComponentsTest : public ::testing::Test {
  protected:
    engine::RectTransform& Picture(const char* name) {
        engine::RectTransform& rect = engine::CreateUiObject(*canvas, name, {600, 400});
        rect.gameObject().AddComponent<engine::Image>();
        return rect;
    }
    // Spreads or closes two fingers about a fixed centre in ten equal moves, 25 units a frame for
    // 50 to 300. A frame passes after each move, so the components see a gradual gesture; the last
    // move already reaches the end distance.
    void Pinch(float from, float to) {
        const engine::Vector2 centre{270, 480};
        bed.app.injector().PinchBegin(centre, from);
        bed.Step();
        for (int i = 1; i <= 10; ++i) {
            bed.app.injector().PinchMove(centre, from + (to - from) * static_cast<float>(i) / 10);
            bed.Step();
        }
        bed.app.injector().PinchEnd(centre, to);
        bed.Step(2);
    }

    servicestest::ServicesTestBed bed;
    // Must stay below bed: members are initialised in the order they are declared, and this one
    // uses the bed's engine.
    engine::GameObject* canvas = &engine::CreateCanvas(bed.engine);
};

// One gesture drives both components, one on its own picture and one on the canvas with a separate
// target. The fingers spread to six times their distance, beyond both limits of 3 and 2, and
// closing them again tests the lower bound.
TEST_F(ZoomComponentsTest, PinchesGrowTheirTargetsButNotPastTheirBounds) {
    engine::RectTransform& own = Picture("Own");
    auto& image = own.gameObject().AddComponent<UIZoomImage>();
    image.maxZoom = 3;
    engine::RectTransform& other = Picture("Other");
    auto& pinch = canvas->AddComponent<ZoomInZoomOut>();
    pinch.imageToZoom = other.gameObject().ref();
    pinch.initialScale = {1, 1, 1};
    pinch.maxZoom = 2;
    bed.Step();
    Pinch(50, 300);
    EXPECT_FLOAT_EQ(own.transform().localScale().x, 3) << "kept at maxZoom times its first scale";
    EXPECT_GT(other.transform().localScale().x, 1);
    EXPECT_LE(other.transform().localScale().x, 2);
    Pinch(300, 50);
    EXPECT_FLOAT_EQ(other.transform().localScale().x, 1) << "never below its first scale";
}

TEST_F(ZoomComponentsTest, TheZoomingScrollViewFollowsTheWheelAndEasesItsContent) {
    engine::RectTransform& view = Picture("View");
    auto& panel = view.gameObject().AddComponent<PinchableScrollPanel>();
    engine::RectTransform& content = engine::CreateUiObject(view.gameObject(), "Content", {600, 400});
    panel.SetContent(&content);
    // Quick easing, so that the 60 frames stepped below bring the content to within 0.01 of its
    // goal.
    panel._zoomLerpSpeed = 20;
    bed.Step();
    bed.app.injector().Wheel(1, {270, 480});
    bed.Step();
    // The wanted zoom changes within a frame of the wheel's turn, while the content's scale is
    // checked only after it has had time to catch up.
    EXPECT_FLOAT_EQ(panel._currentZoom, 2);
    bed.Step(60);
    EXPECT_NEAR(content.transform().localScale().x, 2, 0.01f);
    for (int i = 0; i < 5; ++i) {
        bed.app.injector().Wheel(1, {270, 480});
        bed.Step();
    }
    EXPECT_FLOAT_EQ(panel._currentZoom, 10) << "kept at the largest zoom";
}

}  // namespace
