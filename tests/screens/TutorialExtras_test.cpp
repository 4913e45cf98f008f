// The tutorial scenes' drag pager and logging scroll view, dragged as a finger drags them.
#include "screens/TutorialExtras.h"

#include <string>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vector2;

class TutorialExtrasTest : public engine::UiFixture {
  protected:
    bool Logged(const std::string& prefix) const {
        for (const auto& line : engine::Log::Captured())
            if (line.text.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

// A drag past the threshold share of the screen turns the page and the pager settles one screen
// further; a shorter one, or one past the last page, settles back where it was.
TEST_F(TutorialExtrasTest, APagerDragPastTheThresholdTurnsOnePage) {
    engine::RectTransform& rect = engine::CreateUiObject(*canvasObject, "Pager", {1080, 1920});
    rect.gameObject().AddComponent<engine::Image>();
    auto& pager = rect.gameObject().AddComponent<VTLPageSwiper>();
    pager.totalPages = 2;
    Step();
    const auto corners = rect.GetWorldCorners();
    const float screenWidth = corners[2].x - corners[0].x;
    const float start = rect.transform().position().x;
    engine::Log::ClearCapture();

    DragCanvas({540, 960}, {480, 960});
    Step(60);
    EXPECT_EQ(pager.currentPage, 1);
    EXPECT_NEAR(rect.transform().position().x, start, 1e-3f);
    EXPECT_TRUE(Logged("On Drag"));

    DragCanvas({900, 960}, {300, 960});
    Step(60);
    EXPECT_EQ(pager.currentPage, 2);
    EXPECT_NEAR(rect.transform().position().x, start - screenWidth, 1e-3f);

    DragCanvas({900, 960}, {300, 960});
    Step(60);
    EXPECT_EQ(pager.currentPage, 2) << "there is no third page";
    EXPECT_NEAR(rect.transform().position().x, start - screenWidth, 1e-3f);
}

// The logging scroll view scrolls as any scroll view and logs the drag's start and each move.
TEST_F(TutorialExtrasTest, TheCustomScrollPanelScrollsAndLogsItsDrags) {
    engine::RectTransform& view = engine::CreateUiObject(*canvasObject, "Scroll", {600, 600});
    view.gameObject().AddComponent<engine::Image>();
    auto& scroll = view.gameObject().AddComponent<CustomScrollPanel>();
    scroll.horizontal = false;
    engine::RectTransform& content = engine::CreateUiObject(view.gameObject(), "Content", {600, 1800});
    scroll.SetContent(&content);
    Step();
    const float before = content.anchoredPosition().y;
    engine::Log::ClearCapture();
    DragCanvas({540, 900}, {540, 1100});
    EXPECT_GT(content.anchoredPosition().y, before);
    EXPECT_TRUE(Logged("Begin drag : "));
    EXPECT_TRUE(Logged("Drag on : "));
}

}  // namespace
