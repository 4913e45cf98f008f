// Scroll view physics: drags with elastic bounds, the glide after release and its end, spring-back,
// and the normalised position with its change event.
#include "engine/ui/ScrollRect.h"

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

class ScrollRectTest : public UiFixture {
  protected:
    // The content hangs from the top edge of the viewport and stretches over its width, so a width
    // delta of 0 means 600. It is 1800 high in a view of 600, which leaves 1200 units to scroll.
    ScrollRectTest() {
        RectTransform& viewRect = CreateUiObject(*canvasObject, "Scroll", {600, 600});
        viewRect.gameObject().AddComponent<Image>();
        viewRect.gameObject().AddComponent<RectMask>();
        scroll = &viewRect.gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = &CreateUiObject(viewRect.gameObject(), "Content", {600, 1800});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1800});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        Step();
    }
    // Scroll distance in canvas units: 0 shows the top of the content and 1200 its bottom.
    float y() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ReleasedDragGlidesThenStops) {
    DragCanvas({540, 900}, {540, 1200}, 6);
    float released = y();
    EXPECT_GT(scroll->velocity().y, 0);
    Step(30);
    EXPECT_GT(y(), released);
    // Ten seconds of frames. The velocity must then be exactly zero, and the position exactly
    // constant, so a glide that only fades towards zero would fail here.
    Step(600);
    EXPECT_EQ(scroll->velocity().y, 0);
    float settled = y();
    Step(10);
    EXPECT_EQ(y(), settled);
    EXPECT_LE(y(), 1200.01f);
}

TEST_F(ScrollRectTest, PullPastTheEdgeStretchesLessAndSpringsBack) {
    inject.PressCanvas({540, 1000});
    Step();
    for (int i = 1; i <= 5; ++i) {
        // Five moves of 60 units, a frame each, take the pointer from 1000 to 700 while the
        // content is already at its top.
        inject.MoveCanvas({540, 1000 - 60.0f * i});
        Step();
    }
    // Pulled 300 down past the top edge (less the threshold), it shows much less.
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -150);
    inject.ReleaseCanvas({540, 700});
    Step();
    // Two seconds for the spring to bring the content back to 0 and come to rest.
    Step(120);
    EXPECT_NEAR(y(), 0, 0.01f);
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, ClampedMovementNeverLeavesTheBounds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    DragCanvas({540, 1000}, {540, 700}, 5);
    EXPECT_NEAR(y(), 0, 0.01f);
    // At 1/60 s a frame this speed covers over 800 units a frame, so the glide meets the 1200
    // limit almost at once.
    scroll->SetVelocity({0, 50000});
    Step(60);
    EXPECT_NEAR(y(), 1200, 0.01f);
}

TEST_F(ScrollRectTest, NormalisedPositionAndItsChangeEvent) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    int changes = 0;
    Vector2 last;
    HandlerId id = scroll->onValueChanged.Add([&](Vector2 v) {
        ++changes;
        last = v;
    });
    // The normalised position runs against the scroll distance: 1 is the top, 0 is y = 1200 and
    // 0.5 is y = 600.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 1200, 1e-3f);
    Step();
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(last.y, 0, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(y(), 600, 1e-3f);
    // Three frames after one change add a single event, so frames without movement raise none.
    Step(3);
    EXPECT_EQ(changes, 2);
    // The content still moves after this, but the count stays at 2 because the handler is gone.
    scroll->onValueChanged.Remove(id);
    scroll->SetVerticalNormalizedPosition(0.25f);
    Step();
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace engine
