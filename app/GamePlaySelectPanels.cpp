// The level grid's and the tutorial's scene data: the top bar with the back and tutorial buttons,
// two tabs over two recycling grids of level cells, the status texts of empty tabs, and the
// tutorial's pages on a snapping pager with their dots.
#include <string>
#include <vector>

#include "app/GamePlayPanels.h"
#include "app/GamePlaySceneKit.h"
#include "core/PackagedSprites.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalPager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "gameplay/VTLGamePlayManager.h"
#include "screens/BannerRoom.h"
#include "screens/TutorialExtras.h"
#include "screens/VTLBasicGridAdapter.h"
#include "screens/VTLButtonTab.h"
#include "screens/VTLLevelSelectController.h"
#include "screens/VTLPagingBullet.h"
#include "screens/VTLTutItem.h"
#include "screens/VTLTutorialController.h"
#include "screens/WheelScroll.h"

namespace GamePlayPanels {
namespace {

using namespace GamePlaySceneKit;
using engine::Color;
using engine::Vector2;

constexpr Vector2 kCellSize{320, 390};
constexpr float kTopBarHeight = 200;
// Tab centres lie 200 + 110 = 310 below the panel's top and tabs are 120 high, so with a centred
// pivot they end at 370. The grids start at 400, which leaves a gap of 30. Changing the bar height
// or the tab size means checking this value again.
constexpr float kGridTop = 400;

// Moves the anchor to the middle of the parent's top edge, so `y` now counts from that edge and
// negative values go down. The x given at creation is kept, as the horizontal anchor is still the
// centre.
engine::RectTransform& TopAnchored(engine::RectTransform& rect, float y) {
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
    return rect;
}

engine::RectTransform& TopBar(engine::GameObject& panel) {
    engine::RectTransform& bar = Object(panel, "TopBar", {1080, kTopBarHeight});
    // The anchors span the parent's full width, so the zero width in the size delta below means
    // "as wide as the panel"; the 1080 given at creation no longer counts. With the pivot on the
    // top edge, position zero puts the bar flush with the panel's top.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, kTopBarHeight});
    bar.SetAnchoredPosition({0, 0});
    Picture(bar.gameObject(), "bar_top", {0.95f, 0.96f, 1, 1}, true);
    return bar;
}

// The cell's widgets at the child paths the grid's views look for.
engine::GameObject& Cell(engine::GameObject& grid) {
    // The picture group reaches from 180 down to -120 around the cell's centre and the star strip
    // from -134 to -186, so both fit the cell's height of 390 without touching. Renaming a child
    // here breaks the lookup by path.
    engine::RectTransform& cell = Object(grid, "Cell", kCellSize);
    engine::RectTransform& group = Object(cell.gameObject(), "ItemImageGroup", {300, 300}, {0, 30});
    Picture(group.gameObject(), "cell_mask", kWhite, true).raycastTarget = false;
    engine::RectTransform& mask = Object(group.gameObject(), "ItemMask", {276, 276});
    mask.gameObject().AddComponent<engine::RectMask>();
    engine::RectTransform& picture = Object(mask.gameObject(), "ItemImage", {276, 184});
    auto& thumbnail = picture.gameObject().AddComponent<engine::Image>();
    thumbnail.SetPreserveAspect(true);
    thumbnail.raycastTarget = false;
    engine::RectTransform& press = Filler(group.gameObject(), "Button");
    // A fully transparent image gives the button a surface to press without drawing over the
    // thumbnail. The pictures around it have their raycast target off, so a press on the lock
    // overlay or the badge above the group also lands here.
    press.gameObject().AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    press.gameObject().AddComponent<engine::Button>();
    engine::RectTransform& locked = Object(cell.gameObject(), "ImageLocked", {300, 300}, {0, 30});
    Picture(locked.gameObject(), "cell_locked", {0.2f, 0.2f, 0.3f, 0.6f}, true).raycastTarget = false;
    engine::RectTransform& badge = Object(cell.gameObject(), "ImageCircle", {96, 96}, {-120, 150});
    Picture(badge.gameObject(), "cell_level_badge", {0.95f, 0.5f, 0.2f, 1}).raycastTarget = false;
    Label(badge.gameObject(), "TextLevel", {96, 96}, {0, 0}, 42, kWhite)
        .SetFontStyle(engine::FontStyle::Bold);
    engine::RectTransform& stars = Object(cell.gameObject(), "ImageStarProgress", {220, 52}, {0, -160});
    Picture(stars.gameObject(), "star_progress_0", kWhite).raycastTarget = false;
    return cell.gameObject();
}

// Builds one scrolling grid: a masked view that scrolls vertically, its content, and the adapter
// with its cell template and layout values. Three columns take 3 x 320 + 2 x 30 = 1020 of the 1080
// reference width.
VTLBasicGridAdapter& Grid(engine::GameObject& panel, const std::string& name, GridType type) {
    engine::RectTransform& view = Object(panel, name, {1080, 1000});
    // The view stretches with the panel and replaces the size given at creation: on a panel 1920
    // high it is 1920 - 400 = 1520 high.
    view.SetAnchors({0, 0}, {1, 1});
    view.SetOffsetMin({0, 0});
    view.SetOffsetMax({0, -kGridTop});
    // The clear image gives the view a surface of its own, so that a drag can also start in the
    // gaps between cells.
    view.gameObject().AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    view.gameObject().AddComponent<engine::RectMask>();
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    view.gameObject().AddComponent<WheelScroll>();
    engine::RectTransform& content = Object(view.gameObject(), "Content", {1080, 100});
    scroll.SetContent(&content);
    auto& grid = view.gameObject().AddComponent<VTLBasicGridAdapter>();
    grid.gridType = type;
    grid.SetCellTemplate(&Cell(view.gameObject()));
    grid.cellSize = kCellSize;
    grid.spacing = {30, 40};
    grid.columns = 3;
    grid.padding = {0, 0, 30, 60};
    // Sprites are added in order so that index n holds "star_progress_n", from 0 to 5. Skipping or
    // reordering one would shift the pictures after it.
    for (int found = 0; found <= 5; ++found)
        grid.starSprites.push_back(
            PackagedSprites::Load(panel.engine(), "UI/star_progress_" + std::to_string(found)));
    return grid;
}

// The tab holds its colours for both states and reports a press to the controller with its grid
// kind as a number; it switches no grid itself. At 460 wide and centred at -240 and 240, the two
// tabs leave 20 between them.
VTLButtonTab& Tab(engine::GameObject& panel, const char* name, float x, const char* tag, GridType type,
                  const engine::Ref<VTLLevelSelectController>& selection) {
    engine::RectTransform& rect = TopAnchored(Object(panel, name, {460, 120}, {x, 0}), -kTopBarHeight - 110);
    engine::Image& background = Picture(rect.gameObject(), "tab", kWhite, true);
    // The lambda stores its own copy of the reference, so it outlives the parameter, and a press
    // after the controller is gone is ignored.
    rect.gameObject().AddComponent<engine::Button>().onClick.Add([selection, type] {
        if (selection) selection->OnClicked_ChangeTab(static_cast<int>(type));
    });
    engine::Text& title = Label(rect.gameObject(), "Text", {420, 100}, {0, 0}, 46, kInk, tag);
    title.SetFontStyle(engine::FontStyle::Bold);
    auto& tab = rect.gameObject().AddComponent<VTLButtonTab>();
    tab.imageBg = engine::RefTo(&background);
    tab.textTitle = engine::RefTo(&title);
    tab.selectedBgColor = {1, 0.78f, 0.3f, 1};
    tab.selectedTextColor = kWhite;
    tab.normalBgColor = kWhite;
    tab.normalTextColor = {0.45f, 0.5f, 0.6f, 1};
    return tab;
}

engine::Text& StatusText(engine::GameObject& panel, const char* name, const char* tag) {
    engine::Text& text = Label(panel, name, {900, 300}, {0, 0}, 50, kInk, tag);
    return text;
}

struct Page {
    const char* picture;
    const char* tag;
};

}  // namespace

// Creates the controller first, because the button and tab callbacks need a reference to it, then
// fills in its tabs, grids and texts, and last makes it known to the manager. The panel is left
// active, unlike the tutorial's.
void AddLevelSelect(engine::GameObject& canvas, VTLGamePlayManager& manager) {
    engine::RectTransform& panel = Filler(canvas, "PanelLevelSelect");
    auto& selection = panel.gameObject().AddComponent<VTLLevelSelectController>();
    const auto ref = engine::RefTo(&selection);
    engine::RectTransform& bar = TopBar(panel.gameObject());
    engine::RectTransform& back = ActionButton(bar.gameObject(), "ButtonBack", "button_round_blue",
                                               {150, 150}, {-440, -100}, [ref](engine::RectTransform* rect) {
                                                   if (ref) ref->OnClicked_Back(rect);
                                               });
    Icon(back.gameObject(), "back", 84);
    Label(bar.gameObject(), "Title", {600, 120}, {0, -100}, 72, kInk, "txt-levels")
        .SetFontStyle(engine::FontStyle::Bold);
    engine::RectTransform& tutorial =
        ActionButton(bar.gameObject(), "ButtonTutorial", "button_round_green", {150, 150}, {440, -100},
                     [ref](engine::RectTransform* rect) {
                         if (ref) ref->OnClicked_Tutorial(rect);
                     });
    Icon(tutorial.gameObject(), "help", 84);

    // Two tabs: the levels still to win and the won ones; the middle kind has no grid and no tab.
    selection.buttonTabs = {
        engine::RefTo(&Tab(panel.gameObject(), "TabPlay", -240, "txt-tab-playing", GridType::PLAY, ref)),
        {},
        engine::RefTo(
            &Tab(panel.gameObject(), "TabFinished", 240, "txt-tab-finished", GridType::FINISHED, ref))};
    // Each status text lies inside its grid, so hiding a grid on a tab change hides its text too:
    // the controller only ever touches the text of the tab it shows.
    VTLBasicGridAdapter& playing = Grid(panel.gameObject(), "GridPlay", GridType::PLAY);
    VTLBasicGridAdapter& finished = Grid(panel.gameObject(), "GridFinished", GridType::FINISHED);
    selection.gridAdapter = engine::RefTo(&playing);
    selection.gridFinishedAdapter = engine::RefTo(&finished);
    // The text is a child of the grid's view and not of its content, so it stays in the middle
    // while the content scrolls.
    selection.textStatusForLevelsPlaying =
        engine::RefTo(&StatusText(playing.gameObject(), "TextStatusPlaying", "txt-no-levels-playing"));
    selection.textStatusForLevelsFinished =
        engine::RefTo(&StatusText(finished.gameObject(), "TextStatusFinished", "txt-no-levels-finished"));
    // This names the starting tab by setting the field directly; no grid is filled or hidden at
    // this point.
    selection.gridType = GridType::PLAY;

    // Both manager fields refer to the same controller, once as a general component and once by
    // its own type, so they have to be changed together.
    manager.levelSelectController = engine::RefTo<engine::Component>(&selection);
    manager.levelGrid = &selection;
}

// Builds a full-screen panel with its own background, a pager with three pages in a row, the dots
// and the back button. The controller gets its pager and bullets near the end, once both are
// complete.
void AddTutorial(engine::GameObject& canvas, VTLGamePlayManager& manager) {
    engine::RectTransform& panel = Filler(canvas, "PanelTutorial");
    Picture(panel.gameObject(), "background_game", {0.93f, 0.95f, 1, 1});
    auto& tutorial = panel.gameObject().AddComponent<VTLTutorialController>();
    engine::RectTransform& view = Filler(panel.gameObject(), "Pager");
    // The page pictures ignore presses, so a swipe that starts on one falls through to this clear
    // surface on the pager.
    view.gameObject().AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    view.gameObject().AddComponent<engine::RectMask>();
    auto& pager = view.gameObject().AddComponent<engine::HorizontalPager>();
    engine::RectTransform& content = Object(view.gameObject(), "Content", {1080, 1920});
    // Anchored to the pager's left edge over its full height, with the pivot on the left, so that
    // extra width grows to the right and the first page stays where it is.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({1080, 0});
    content.SetAnchoredPosition({0, 0});
    auto& layout = content.gameObject().AddComponent<engine::GridLayoutGroup>();
    // One fixed row places the pages side by side, so the content's width follows from their
    // number: three pages of 1080 need 3240, before any spacing.
    layout.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    layout.SetConstraintCount(1);
    layout.SetCellSize({1080, 1920});
    // Widens the content to hold the whole row; without it the content would stay one page wide at
    // 1080.
    content.gameObject().AddComponent<engine::ContentSizeFitter>().SetFitWidth(true);
    const Page pages[] = {{"tutorial_tap", "txt-tutorial-tap"},
                          {"tutorial_zoom", "txt-tutorial-zoom"},
                          {"tutorial_hint", "txt-tutorial-hint"}};
    // The count of three appears here, in the page table and in the dots' loop below, so adding a
    // page means changing all of them.
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform& page =
            Object(content.gameObject(), "Page" + std::to_string(i + 1), {1080, 1920});
        engine::RectTransform& art = Object(page.gameObject(), "Image", {900, 900}, {0, 200});
        engine::Image& image = Picture(art.gameObject(), pages[i].picture, {0.8f, 0.85f, 0.95f, 1});
        image.SetPreserveAspect(true);
        image.raycastTarget = false;
        engine::Text& text = Label(page.gameObject(), "Text", {900, 300}, {0, -420}, 56, kInk, pages[i].tag);
        auto& item = page.gameObject().AddComponent<VTLTutItem>();
        // Page numbers start at one, while the dots are stored from index zero: page 1 belongs to
        // bullet 0.
        item.tutNum = i + 1;
        item.tutImage = engine::RefTo(&image);
        item.tutText = engine::RefTo(&text);
    }
    pager.SetContent(&content);

    engine::RectTransform& dots = Object(panel.gameObject(), "Dots", {300, 60});
    dots.SetAnchors({0.5f, 0}, {0.5f, 0});
    dots.SetAnchoredPosition({0, 160});
    auto& bullets = dots.gameObject().AddComponent<VTLPagingBullet>();
    bullets.colorDisable = {0.75f, 0.78f, 0.85f, 1};
    bullets.colorEnable = {1, 0.6f, 0.15f, 1};
    for (int i = 0; i < 3; ++i) {
        // Subtracting one centres three dots at -80, 0 and 80, with gaps of 40 between them.
        // Another number of dots needs another offset, as four would run from -80 to 160.
        engine::RectTransform& dot = Object(dots.gameObject(), "Dot" + std::to_string(i + 1), {40, 40},
                                            {static_cast<float>(i - 1) * 80, 0});
        auto& image = dot.gameObject().AddComponent<engine::Image>();
        image.raycastTarget = false;
        // The dots are stored from left to right, in the same order as the pages.
        bullets.bullets.push_back(engine::RefTo(&image));
    }
    // Just above the banner while it shows, still under the page's text.
    dots.gameObject().AddComponent<BannerRoom>().rise = BannerRoom::BANNER_HEIGHT - 120;
    const auto ref = engine::RefTo(&tutorial);
    // Created after the pager, so it lies above it and receives its own presses. The y of 0 is a
    // placeholder that TopAnchored replaces with 110 below the top edge.
    engine::RectTransform& back =
        TopAnchored(ActionButton(panel.gameObject(), "ButtonBack", "button_round_blue", {150, 150}, {-440, 0},
                                 [ref](engine::RectTransform* rect) {
                                     if (ref) ref->OnClicked_Back(rect);
                                 }),
                    -110);
    Icon(back.gameObject(), "back", 84);
    tutorial.snapPager = engine::RefTo(&pager);
    tutorial.pagingBullet = engine::RefTo(&bullets);
    // The tutorial starts hidden. Its panel is switched off but not removed, so the manager's
    // reference below still has a controller to reach when the tutorial is opened.
    panel.gameObject().SetActive(false);
    manager.tutorialController = engine::RefTo<engine::Component>(&tutorial);
}

}  // namespace GamePlayPanels
