// Layout arithmetic of interface rectangles: anchors, pivots, offsets, stretching and nesting.
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Floats near 1000 lie about 6e-5 apart, so this leaves room for several rounded steps at the
// sizes used here.
constexpr float kEps = 1e-3f;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}

class RectTransformTest : public ::testing::Test {
  protected:
    // A null parent makes a root object in the engine, otherwise the object becomes a child of
    // `parent`. The anchored position is set to zero so that the expected values below start from
    // a known place.
    RectTransform& Make(const char* name, RectTransform* parent) {
        GameObject& o = parent ? parent->gameObject().CreateChild(name) : engine.CreateObject(name);
        auto& rect = o.AddComponent<RectTransform>();
        rect.SetAnchoredPosition({0, 0});
        return rect;
    }

    Engine engine;
};

TEST_F(RectTransformTest, RootIsItsSizeDeltaAroundThePivot) {
    RectTransform& root = Make("Canvas", nullptr);
    root.SetSizeDelta({1080, 1920});
    // With the pivot in the middle the rectangle starts at minus half its size: -1080 / 2 = -540
    // and -1920 / 2 = -960. A pivot of {0, 0} puts the lower-left corner on the origin instead.
    EXPECT_EQ(root.rect(), (Rect{-540, -960, 1080, 1920}));
    root.SetPivot({0, 0});
    EXPECT_EQ(root.rect(), (Rect{0, 0, 1080, 1920}));
}

TEST_F(RectTransformTest, PinnedAnchorsPlaceThePivot) {
    RectTransform& root = Make("Canvas", nullptr);
    root.SetSizeDelta({1000, 2000});
    RectTransform& child = Make("Child", &root);
    struct Case {
        Vector2 anchor, pivot, anchored;
        Vector2 expectedLocal;
        Rect expectedInParent;
    };
    // The root spans -500..500 by -1000..1000, and the child keeps the 100 x 100 it was created
    // with. In the second case the anchor is the corner (-500, -1000), and adding (10, 20) gives
    // (-490, -980). In the third the pivot lands on (490, 980), and being the upper-right corner
    // it puts the rectangle's start 100 lower on both axes.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-50, -50, 100, 100}},
        {{0, 0}, {0, 0}, {10, 20}, {-490, -980}, {-490, -980, 100, 100}},
        {{1, 1}, {1, 1}, {-10, -20}, {490, 980}, {390, 880, 100, 100}},
        {{0.5f, 0}, {0.5f, 0}, {0, 255}, {0, -745}, {-50, -745, 100, 100}},
    };
    for (const Case& c : cases) {
        // One child serves all the cases, so each sets anchors, pivot and position and inherits
        // nothing from the case before.
        child.SetAnchors(c.anchor, c.anchor);
        child.SetPivot(c.pivot);
        child.SetAnchoredPosition(c.anchored);
        ExpectNear(child.transform().localPosition().XY(), c.expectedLocal);
        EXPECT_EQ(child.rectInParentSpace(), c.expectedInParent);
        ExpectNear(child.anchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentAndOffsetsInset) {
    RectTransform& root = Make("Canvas", nullptr);
    root.SetSizeDelta({1000, 2000});
    RectTransform& panel = Make("Panel", &root);
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({0, 0});
    // A stretched size is the anchors' share of the parent plus the size delta, here the whole
    // parent plus 0.
    EXPECT_EQ(panel.size(), (Vector2{1000, 2000}));

    panel.SetOffsetMin({10, 255});
    panel.SetOffsetMax({-30, -40});
    ExpectNear(panel.offsetMin(), {10, 255});
    ExpectNear(panel.offsetMax(), {-30, -40});
    // Left is -500 + 10 and bottom is -1000 + 255. The width is 1000 - 10 - 30 = 960 and the
    // height 2000 - 255 - 40 = 1705.
    EXPECT_EQ(panel.rectInParentSpace(), (Rect{-490, -745, 960, 1705}));

    root.SetSizeDelta({2000, 2000});
    // Only the width follows the wider parent: left is -1000 + 10 and the width 2000 - 40, while
    // the insets stay as set.
    EXPECT_EQ(panel.rectInParentSpace(), (Rect{-990, -745, 1960, 1705}));
    ExpectNear(panel.offsetMin(), {10, 255});
}

TEST_F(RectTransformTest, NestedChildrenKeepAnchoredPositionsWhenAncestorsReshape) {
    RectTransform& root = Make("Canvas", nullptr);
    root.SetSizeDelta({1000, 1000});
    RectTransform& panel = Make("Panel", &root);
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({-100, -100});
    RectTransform& corner = Make("Corner", &panel);
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-5, -5});

    // Corner 2 is the upper right one. The lambda reads it afresh at each call, so it shows the
    // latest change of an ancestor.
    auto topRightInWorld = [&] { return corner.GetWorldCorners()[2]; };
    // The panel is 1000 - 100 = 900 wide, so its edge is at 450, and the corner sits 5 inside.
    // Widening the root to 2000 moves that edge to 950, hence 945 below.
    ExpectNear(topRightInWorld(), {445, 445});
    root.SetSizeDelta({2000, 1000});
    ExpectNear(topRightInWorld(), {945, 445});
    // The panel is now 1900 x 900. From the lower-left anchor at (-1000, -500) its upper-right
    // corner is (900, 400), and 5 less on each axis gives (895, 395).
    panel.SetPivot({0, 0});
    ExpectNear(panel.anchoredPosition(), {0, 0});
    // The rectangle moves with its pivot: its lower-left corner now sits on the lower-left anchor.
    ExpectNear(topRightInWorld(), {895, 395});
    ExpectNear(corner.anchoredPosition(), {-5, -5});
}

TEST_F(RectTransformTest, ScaleAndRotationOfTheCoreTransformMoveWorldCorners) {
    RectTransform& root = Make("Canvas", nullptr);
    root.SetSizeDelta({1080, 1920});
    // The scale makes the 1920 units of height 10 world units, so the box of 192 is one world unit
    // across.
    root.transform().SetLocalScale({10.0f / 1920, 10.0f / 1920, 1});
    RectTransform& box = Make("Box", &root);
    box.SetSizeDelta({192, 192});
    box.transform().SetLocalEulerAngles(
        {box.transform().localEulerAngles().x, box.transform().localEulerAngles().y, 90});
    auto corners = box.GetWorldCorners();
    // Corners keep their local order under rotation. The local lower-left (-96, -96) turned by 90
    // degrees is (96, -96), which the scale makes (0.5, -0.5).
    ExpectNear(corners[0], {0.5f, -0.5f});
    ExpectNear(box.WorldToLocal({0.5f, -0.5f}), {-96, -96});
    ExpectNear(box.LocalToWorld({96, 96}), {-0.5f, 0.5f});
}

TEST_F(RectTransformTest, ClonesCarryTheLayout) {
    RectTransform& root = Make("Canvas", nullptr);
    root.SetSizeDelta({800, 600});
    RectTransform& item = Make("Item", &root);
    item.SetAnchors({0, 1}, {0, 1});
    item.SetPivot({0, 1});
    item.SetSizeDelta({50, 60});
    item.SetAnchoredPosition({7, -9});
    // The copy gets the same parent as the item, so equal layout values must give equal
    // rectangles.
    GameObject* copy = engine.Instantiate(item.gameObject(), &root.gameObject());
    auto* rect = copy->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    ExpectNear(rect->anchoredPosition(), {7, -9});
    EXPECT_EQ(rect->rectInParentSpace(), item.rectInParentSpace());
}

}  // namespace
}  // namespace engine
