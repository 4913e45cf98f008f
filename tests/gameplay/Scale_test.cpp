// The picture layout's three cases on a canvas of 1080 x 1920 units, with and without the banner
// room, and a canvas too short for any layout.
#include "gameplay/Scale.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/core/ServicesTestBed.h"

namespace {

// Gives Scale a canvas with just the three rectangles it lays out. The pointers belong to the
// latest Build, so after a scene change Build must run again before they are used.
class ScaleTest : public ::testing::Test {
  protected:
    void Build(float panelHeight, float menuHeight) {
        engine::ConstructionScope scope(bed.engine);
        engine::GameObject& canvas = engine::CreateCanvas(bed.engine);
        panel = &BottomAnchored(engine::CreateUiObject(canvas, "Panel", {1080, panelHeight}), {0.5f, 0.5f});
        menu = &BottomAnchored(engine::CreateUiObject(canvas, "Menu", {1080, menuHeight}), {0.5f, 0});
        separator = &BottomAnchored(engine::CreateUiObject(canvas, "Separator", {500, 20}), {0.5f, 0.5f});
        scale = &canvas.AddComponent<Scale>();
        scale->panel = panel->gameObject().ref();
        scale->separator = separator->gameObject().ref();
        scale->bottomMenu = engine::RefTo(menu);
    }
    // With both anchors at the bottom centre, anchoredPosition().y is the height above the
    // canvas's lower edge. The pivot decides which point is measured: the lower edge for the menu,
    // the centre for the panel and separator.
    static engine::RectTransform& BottomAnchored(engine::RectTransform& rect, engine::Vector2 pivot) {
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetPivot(pivot);
        return rect;
    }

    servicestest::ServicesTestBed bed;
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* menu = nullptr;
    engine::RectTransform* separator = nullptr;
    Scale* scale = nullptr;
};

TEST_F(ScaleTest, TheThreeLayoutCasesPlacePanelMenuAndSeparator) {
    struct Case {
        const char* name;
        float panelHeight;
        bool banner;
        float menuHeight, menuY, panelY, panelScale;
    };
    // In A and B the panel shrinks to the room left above the menu and a 20 unit gap. A: 255 + 130
    // + 20 = 405 leaves 1515 of 1920, so the scale is 1515 / 2000 and the centre 405 + 757.5. B:
    // the menu grows to 200, leaving 1445. In C the panel keeps its size and is centred between
    // the menu's top and the canvas's top: (160 + 1920) / 2 = 1040, or (385 + 1920) / 2 = 1152.5
    // with the banner.
    const Case cases[] = {
        {"A: the panel is taller than the canvas", 2000, true, 130, 255, 1162.5f, 0.7575f},
        {"B: panel and menu do not fit above the banner", 1800, true, 200, 255, 255 + 220 + 722.5f,
         1445 / 1800.0f},
        {"C without banner", 1500, false, 130, 30, 1040, 1},
        {"C with banner", 1500, true, 130, 255, 1152.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so that the search for "Canvas" below finds the one just
        // built.
        bed.engine.scenes().Register("Layout", [](engine::Engine&) {});
        bed.engine.scenes().LoadScene("Layout");
        bed.Step();
        Build(c.panelHeight, 130);
        bed.Step();
        // The expected numbers all rest on this height, so any other stops the test here.
        ASSERT_FLOAT_EQ(bed.engine.Find("Canvas")->GetComponent<engine::RectTransform>()->size().y, 1920);
        scale->PositioningBaseOnAdBanner(c.banner);
        EXPECT_FLOAT_EQ(menu->size().y, c.menuHeight);
        EXPECT_FLOAT_EQ(menu->size().x, 1080);
        EXPECT_FLOAT_EQ(menu->anchoredPosition().y, c.menuY);
        EXPECT_FLOAT_EQ(panel->anchoredPosition().y, c.panelY);
        EXPECT_NEAR(panel->transform().localScale().x, c.panelScale, 1e-5f);
        EXPECT_FLOAT_EQ(separator->size().x, 1080);
        EXPECT_FLOAT_EQ(separator->transform().localScale().y, panel->transform().localScale().y);
    }
}

// The test does not ask for a layout after the resize, so the move must come from Scale itself.
// Asking for the layout without banner room afterwards changes nothing, which shows that the
// automatic one had already used the new height.
TEST_F(ScaleTest, AResizedWindowLaysThePicturesOutAgainForItsCanvas) {
    Build(1500, 130);
    bed.Step(2);
    const float before = panel->anchoredPosition().y;
    bed.app.ResizeOffscreen(1080, 2400);
    bed.Step(2);
    const float after = panel->anchoredPosition().y;
    EXPECT_GT(bed.engine.Find("Canvas")->GetComponent<engine::RectTransform>()->size().y, 1920);
    EXPECT_NE(after, before);
    scale->PositioningBaseOnAdBanner(false);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, after);
}

// With banner room the menu would start 255 units up, above the top of a canvas only 200 high. No
// room is left for the panel, and a plain ratio of room to height would turn its scale negative.
TEST_F(ScaleTest, ACanvasTooShortKeepsASmallPositiveScaleAndSaysSo) {
    // The canvas keeps its portrait height in any window unless its least height is lowered.
    bed.app.ResizeOffscreen(1080, 200);
    Build(1460, 200);
    bed.engine.Find("Canvas")->GetComponent<engine::Canvas>()->SetReferenceHeight(200);
    bed.Step();
    // Cleared just before the call, so that the message found below comes from this layout and not
    // from an earlier one.
    engine::Log::ClearCapture();
    scale->PositioningBaseOnAdBanner(true);
    EXPECT_GT(panel->transform().localScale().x, 0);
    EXPECT_LE(panel->transform().localScale().x, Scale::MIN_PANEL_SCALE + 1e-6f);
    bool said = false;
    for (const auto& line : engine::Log::Captured())
        said = said || line.text.find("too short") != std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace
