// The snapping pager: swipes turn one page past the share threshold, short ones settle back, and
// every snap, asked for or after a release, raises the release event with its page.
#include "engine/ui/HorizontalPager.h"

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

class HorizontalPagerTest : public UiFixture {
  protected:
    HorizontalPagerTest() {
        RectTransform& viewRect = Stretch(CreateUiObject(*canvasObject, "Tutorial"));
        viewRect.gameObject().AddComponent<Image>();
        viewRect.gameObject().AddComponent<RectMask>();
        pager = &viewRect.gameObject().AddComponent<HorizontalPager>();
        RectTransform& content = CreateUiObject(viewRect.gameObject(), "Content");
        // Pinned to the view's left edge with the pivot on that side, the content grows to the
        // right as pages are added, and page 0 shows at offset 0.
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
        auto& grid = content.gameObject().AddComponent<GridLayoutGroup>();
        grid.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
        grid.SetConstraintCount(1);
        // Each page is as wide as the canvas, 1080 units, so the fitted content is 4 * 1080 = 4320
        // wide.
        grid.SetCellSize(canvas->size());
        content.gameObject().AddComponent<ContentSizeFitter>().SetFitWidth(true);
        for (int i = 0; i < 4; ++i)
            CreateUiObject(content.gameObject(), "Page").gameObject().AddComponent<Image>();
        pager->SetContent(&content);
        pager->onRelease.Add([this](int page) { released.push_back(page); });
        // Layout has to run once before the tests drag or snap, since the page positions come from
        // it.
        Step();
    }

    HorizontalPager* pager = nullptr;
    std::vector<int> released;
};

TEST_F(HorizontalPagerTest, SwipesTurnOnePageAndShortDragsSettleBack) {
    EXPECT_EQ(pager->pageCount(), 4);
    // 400 of 1080 units is a share of 37%, enough to turn the page. The next drag covers 60 units,
    // under 6%, and falls back. The last one covers 56% the other way and still turns a single
    // page.
    DragCanvas({800, 960}, {400, 960});
    Step(60);
    EXPECT_EQ(pager->currentPage(), 1);
    DragCanvas({540, 960}, {480, 960});
    Step(60);
    EXPECT_EQ(pager->currentPage(), 1);
    DragCanvas({300, 960}, {900, 960});
    Step(60);
    EXPECT_EQ(pager->currentPage(), 0);
    // The middle 1 comes from the short drag: settling back on the same page raises the event too.
    EXPECT_EQ(released, (std::vector<int>{1, 1, 0}));
    EXPECT_NEAR(pager->horizontalNormalizedPosition(), 0, 1e-3f);
}

TEST_F(HorizontalPagerTest, SnapToPageRaisesTheReleaseEventAndStaysInRange) {
    pager->SnapToPage(2, false);
    // With false as the second argument the page is current at once, with no frame in between.
    EXPECT_EQ(pager->currentPage(), 2);
    pager->SnapToPage(9);
    Step(60);
    // The request for page 9 is limited to the last page, 3, and the event reports that limited
    // page.
    EXPECT_EQ(pager->currentPage(), 3);
    EXPECT_EQ(released, (std::vector<int>{2, 3}));
}

}  // namespace
}  // namespace engine
