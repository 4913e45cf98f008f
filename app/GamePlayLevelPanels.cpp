// Level play's scene data: the two copies of the picture as zoomable views, the separator strip,
// the action bar with its indicators and buttons, the pause panel and the results panel.
#include <string>
#include <vector>

#include "app/GamePlayPanels.h"
#include "app/GamePlaySceneKit.h"
#include "app/SceneWidgets.h"
#include "content/MarkerSpace.h"
#include "core/Marker.h"
#include "core/PackagedSprites.h"
#include "core/VTLTags.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/PinchZoom.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "gameplay/Scale.h"
#include "gameplay/TimedRemoval.h"
#include "gameplay/VTLDifferentSpot.h"
#include "gameplay/VTLGameOverController.h"
#include "gameplay/VTLGamePauseController.h"
#include "gameplay/VTLGamePlayController.h"
#include "gameplay/VTLGamePlayManager.h"
#include "gameplay/VTLHintButton.h"
#include "gameplay/VTLLifeCounter.h"
#include "gameplay/VTLLoseGroup.h"
#include "gameplay/VTLMissClick.h"
#include "gameplay/VTLRayCast.h"
#include "gameplay/VTLStarDifferences.h"
#include "gameplay/VTLWinGroup.h"
#include "online/VTLGameplayPositionBaseOnAd.h"

namespace GamePlayPanels {
namespace {

using namespace GamePlaySceneKit;
using engine::Color;
using engine::Vector2;
using scenewidgets::OneLineTitle;

// These names are used twice: RegisterTemplates stores a factory under each, and AddLevelPlay
// gives the same names to the controller and the ray cast. Sharing the constants keeps both sides
// in step, as a mismatch in a string would still compile.
constexpr const char* kSpotCircle = "Gameplay/SpotCircle";
constexpr const char* kSpotSquare = "Gameplay/SpotSquare";
constexpr const char* kMissClick = "Gameplay/MissClick";
constexpr const char* kAlreadyFound = "Gameplay/AlreadyFound";
constexpr const char* kHintMark = "Gameplay/HintMark";

// One unit per picture pixel at zoom 1 (the markers' convention); the copies 20 units apart.
constexpr Vector2 kPictureSize{MarkerSpace::PICTURE_WIDTH, MarkerSpace::PICTURE_HEIGHT};
constexpr float kGap = 20;
// Two picture heights plus one gap, so the panel encloses both views exactly, with the separator's
// strip between them.
constexpr Vector2 kPanelSize{kPictureSize.x, 2 * kPictureSize.y + kGap};
// The 150-unit round buttons, centred in the bar, keep 25 units free above and below.
constexpr float kMenuHeight = 200;
// Applied to each copy's PinchZoom, so both views have the same limit.
constexpr float kMaxZoom = 5;

// Common base of the marks drawn on a picture. Without a parent the object is created at the
// engine's top level, otherwise as a child, so the factories can pass on whatever parent they were
// given.
engine::GameObject& Mark(engine::Engine& engine, engine::GameObject* parent, const char* name, Vector2 size,
                         const char* sprite) {
    engine::GameObject& object = parent ? parent->CreateChild(name) : engine.CreateObject(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSize(size);
    engine::Image& image =
        Picture(object, sprite, {1, 0.3f, 0.3f, 1}, std::string(sprite) == "mark_found_square");
    // A mark lies on top of the picture and must not take pointer input away from what is beneath
    // it.
    image.raycastTarget = false;
    return object;
}

// Builds the object for one difference. Both shapes get the same components; the type decides the
// sprite and the value stored in Marker.
engine::GameObject& Spot(engine::Engine& engine, engine::GameObject* parent, Marker::MARKER_TYPE type) {
    const bool square = type == Marker::MARKER_TYPE::SQUARE;
    engine::GameObject& spot = parent ? parent->CreateChild("Spot") : engine.CreateObject("Spot");
    spot.AddComponent<engine::RectTransform>().SetSize({240, 240});
    Mark(engine, &spot, "Mark", {240, 240}, square ? "mark_found_square" : "mark_found");
    // Mark gave the child a fixed 240 by 240. Stretching ties it to its parent instead, so
    // resizing the spot also resizes the visible mark.
    engine::Stretch(*spot.FindChild("Mark")->GetComponent<engine::RectTransform>());
    // Both colliders are present on both shapes and start disabled, so a fresh spot cannot be hit
    // until one of them is enabled. Enabling both would give one spot two overlapping hit areas.
    spot.AddComponent<engine::CircleCollider2D>().SetEnabled(false);
    spot.AddComponent<engine::BoxCollider2D>().SetEnabled(false);
    spot.AddComponent<Marker>().markerType = type;
    spot.AddComponent<VTLDifferentSpot>();
    return spot;
}

// What AddLevelPlay needs from one view in order to wire it. The pointers do not own anything; the
// view itself is reached as the object that carries the scroll component.
struct Copy {
    engine::ScrollRect* scroll = nullptr;
    engine::GameObject* content = nullptr;
    engine::Image* picture = nullptr;
};

// A view of one copy: the content that scrolling and zoom move, and in it the picture with the
// copy's tap area. The spots join the content at every level start.
Copy AddCopy(engine::GameObject& panel, const std::string& name, float y, std::string_view tag) {
    // The view keeps its size and place, y units from the panel's centre, and acts as the window
    // through which the content is seen.
    engine::RectTransform& view = Object(panel, name, kPictureSize, {0, y});
    Picture(view.gameObject(), "panel_inset", {0.12f, 0.13f, 0.18f, 1});
    // Zoomed content is larger than the view; without the mask it would spill over the other copy
    // and the separator.
    view.gameObject().AddComponent<engine::RectMask>();
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    // Clamping stops the content's edge from being dragged inside the view. At zoom 1 both have
    // the same size, so there is no room to scroll at all.
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    engine::RectTransform& content = Object(view.gameObject(), "Content", kPictureSize);
    scroll.SetContent(&content);
    view.gameObject().AddComponent<engine::PinchZoom>().maxZoom = kMaxZoom;
    engine::RectTransform& picture = Filler(content.gameObject(), "Picture");
    // The tag is what tells the otherwise identical copies apart, so it must differ between the
    // two calls.
    picture.gameObject().tag = std::string(tag);
    auto& image = picture.gameObject().AddComponent<engine::Image>();
    // The picture is left out of the interface's own pointer handling; its tap area is the
    // collider added below, which has the picture's unzoomed size.
    image.raycastTarget = false;
    picture.gameObject().AddComponent<engine::BoxCollider2D>().size = kPictureSize;
    return {&scroll, &content.gameObject(), &image};
}

// Loads a numbered series, with the last number included, so that the index in the vector equals
// the number in the sprite's name. For "stars_" and 5 that gives six sprites, stars_0 to stars_5;
// zero needs its own picture too.
std::vector<engine::SpritePtr> Sprites(engine::Engine& engine, const std::string& stem, int last) {
    std::vector<engine::SpritePtr> sprites;
    for (int i = 0; i <= last; ++i)
        sprites.push_back(PackagedSprites::Load(engine, "UI/" + stem + std::to_string(i)));
    return sprites;
}

// Ties a rectangle to the middle of its parent's lower edge and returns it for chaining. The pivot
// decides what a position means: with {0.5, 0} it is the height of the lower edge, with {0.5, 0.5}
// the height of the centre.
engine::RectTransform& BottomAnchored(engine::RectTransform& rect, Vector2 pivot) {
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot(pivot);
    return rect;
}

// Stacks two indicators in the middle of the bar. The stars reach from 4.5 to 85.5 and the lives
// from -85 to -5, which fits the bar's half height of 100.
void AddIndicators(engine::GameObject& bar) {
    engine::Engine& engine = bar.engine();
    engine::RectTransform& stars = Object(bar, "StarDifferences", {380, 81}, {-70, 45});
    // Keeps the sprites' proportions if they do not match the box. No sprite is chosen here; the
    // component on the same object receives the whole series.
    stars.gameObject().AddComponent<engine::Image>().SetPreserveAspect(true);
    stars.gameObject().AddComponent<VTLStarDifferences>().starSprites = Sprites(engine, "stars_", 5);
    engine::RectTransform& lives = Object(bar, "LifeCounter", {232, 80}, {-70, -45});
    lives.gameObject().AddComponent<engine::Image>().SetPreserveAspect(true);
    lives.gameObject().AddComponent<VTLLifeCounter>().lifeSprites = Sprites(engine, "lives_", 3);
}

// Builds the hint button with two badges in the same corner and returns the component that holds
// references to both.
VTLHintButton& AddHintButton(engine::GameObject& bar, VTLGamePlayController& controller) {
    engine::RectTransform& button =
        ActionButton(bar, "ButtonHint", "button_round_orange", {150, 150}, {445, 0},
                     [target = engine::RefTo(&controller)](engine::RectTransform* rect) {
                         if (target) target->Clicked_ShowHint(rect);
                     });
    Icon(button.gameObject(), "hint", 84);
    // The same size and position as the counter badge below, so the two are alternatives. Both are
    // left active here, and VTLHintButton gets a reference to each.
    engine::RectTransform& video = Object(button.gameObject(), "IconVideo", {64, 64}, {48, 48});
    Picture(video.gameObject(), "icon_video", kWhite).raycastTarget = false;
    engine::RectTransform& badge = Object(button.gameObject(), "IconCounter", {64, 64}, {48, 48});
    Picture(badge.gameObject(), "cell_level_badge", {0.9f, 0.2f, 0.3f, 1}).raycastTarget = false;
    // The "2" is only the initial text; the label is handed to the component as textCounter.
    engine::Text& count = Label(badge.gameObject(), "TextCounter", {64, 64}, {0, 0}, 38, kWhite, {}, "2");
    count.SetFontStyle(engine::FontStyle::Bold);
    auto& hint = button.gameObject().AddComponent<VTLHintButton>();
    hint.iconVideo = video.gameObject().ref();
    hint.iconCounter = badge.gameObject().ref();
    hint.textCounter = engine::RefTo(&count);
    return hint;
}

// Builds the bar and also completes the controller, which receives its hint button and editor
// button here. The controller must therefore exist before the bar.
engine::RectTransform& AddActionBar(engine::GameObject& canvas, VTLGamePlayController& controller) {
    // The pivot at the lower edge lets the bar rest on the bottom of the canvas.
    engine::RectTransform& bar =
        BottomAnchored(Object(canvas, "PanelActions", {1080, kMenuHeight}), {0.5f, 0});
    Picture(bar.gameObject(), "bar_bottom", {0.95f, 0.96f, 1, 1}, true);
    const auto target = engine::RefTo(&controller);
    engine::RectTransform& pause = ActionButton(bar.gameObject(), "ButtonPause", "button_round_blue",
                                                {150, 150}, {-440, 0}, [target](engine::RectTransform* rect) {
                                                    if (target) target->Clicked_ToPause(rect);
                                                });
    Icon(pause.gameObject(), "pause", 84);
    AddIndicators(bar.gameObject());
    // Placed between the indicators and the hint button: it covers x from 200 to 350, and the hint
    // button starts at 370.
    engine::RectTransform& zoom = ActionButton(bar.gameObject(), "ButtonZoom", "button_round_green",
                                               {150, 150}, {275, 0}, [target](engine::RectTransform* rect) {
                                                   if (target) target->ClickToZoom(rect);
                                               });
    Icon(zoom.gameObject(), "zoom_in", 84);
    controller.hintButton = engine::RefTo(&AddHintButton(bar.gameObject(), controller));
    // Smaller than the others, to fit between the pause button, which ends at -365, and the
    // indicators. Its handler has no use for the rectangle, so the parameter stays unnamed.
    engine::RectTransform& editor = Button(bar.gameObject(), "ButtonGotoEditor", "button_round_grey",
                                           {100, 100}, {-300, 0}, [target](engine::RectTransform*) {
                                               if (target) target->OnClicked_Editor();
                                           });
    Icon(editor.gameObject(), "edit", 56);
    // Besides receiving the click, the controller keeps the button's object itself.
    controller.buttonGotoEditor = editor.gameObject().ref();
    return bar;
}

// One labelled row of the pause window. The member pointer selects which setting the switch
// reports to, so the three rows share this code.
engine::Toggle& PauseSwitch(engine::GameObject& window, const char* name, float y, const char* icon,
                            const char* tag, void (VTLGamePauseController::*handler)(bool),
                            const engine::Ref<VTLGamePauseController>& pause) {
    Label(window, std::string(name) + "Label", {320, 80}, {-180, y}, 46, kInk, tag);
    // Captures a copy of the Ref, not the reference parameter, so the handler does not depend on a
    // variable of AddPausePanel that is gone by then. The call goes through get() because ->*
    // needs a plain pointer.
    return Switch(window, name, {230, y}, icon, [pause, handler](bool value) {
        if (pause) (pause.get()->*handler)(value);
    });
}

// Builds the pause window on a dimming layer that fills the canvas. The controller component sits
// on the panel itself, so it is switched on and off together with what it controls.
engine::GameObject& AddPausePanel(engine::GameObject& canvas) {
    engine::RectTransform& panel = Filler(canvas, "PanelPause");
    Picture(panel.gameObject(), "overlay_dim", {0, 0, 0, 0.6f});
    auto& pause = panel.gameObject().AddComponent<VTLGamePauseController>();
    // Taken before the widgets are made, since each of their handlers captures it.
    const auto ref = engine::RefTo(&pause);
    engine::RectTransform& window = Object(panel.gameObject(), "Window", {900, 1220});
    Picture(window.gameObject(), "panel", kWhite, true);
    OneLineTitle(Label(window.gameObject(), "Title", {800, 110}, {0, 440}, 76, kInk, "txt-paused"));
    // The rows stand at 250, 110 and -30, 140 apart, with labels 80 high, which leaves 60 units
    // between them.
    pause.buttonSound =
        engine::RefTo(&PauseSwitch(window.gameObject(), "ToggleSound", 250, "sound", "txt-sound",
                                   &VTLGamePauseController::OnSoundChangedValue, ref));
    pause.buttonMusic =
        engine::RefTo(&PauseSwitch(window.gameObject(), "ToggleMusic", 110, "music", "txt-music",
                                   &VTLGamePauseController::OnMusicChangedValue, ref));
    pause.buttonVibration =
        engine::RefTo(&PauseSwitch(window.gameObject(), "ToggleVibration", -30, "vibration", "txt-vibration",
                                   &VTLGamePauseController::OnVibrationChangedValue, ref));
    Label(window.gameObject(), "CreditLabel", {800, 50}, {0, -140}, 34, kInk, "txt-picture-by");
    // Starts without text; the controller receives the label so that it can name the picture's
    // source under the credit line.
    pause.textImageSource =
        engine::RefTo(&Label(window.gameObject(), "TextImageSource", {800, 60}, {0, -195}, 42, kInk));
    engine::RectTransform& resume = Button(window.gameObject(), "ButtonResume", "button_green", {440, 150},
                                           {0, -320}, [ref](engine::RectTransform*) {
                                               if (ref) ref->Clicked_ToResume();
                                           });
    Label(resume.gameObject(), "Text", {400, 110}, {0, 6}, 50, kWhite, "txt-resume")
        .SetFontStyle(engine::FontStyle::Bold);
    // Centred 150 below the resume button, which is also the height of each, so their rectangles
    // touch without overlapping. This handler takes the button's rectangle, while resuming needs
    // none.
    engine::RectTransform& levels = ActionButton(window.gameObject(), "ButtonLevelSelect", "button_orange",
                                                 {440, 150}, {0, -470}, [ref](engine::RectTransform* rect) {
                                                     if (ref) ref->Clicked_GotoLevelSelection(rect);
                                                 });
    Label(levels.gameObject(), "Text", {400, 110}, {0, 6}, 50, kWhite, "txt-levels")
        .SetFontStyle(engine::FontStyle::Bold);
    // Hidden only once it is complete; AddLevelPlay passes the returned object to the gameplay
    // controller as panelPause.
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

// The shared button of the results panel. At 150 high, buttons placed 170 apart, such as -340 and
// -510, leave a gap of 20.
engine::RectTransform& WideButton(engine::GameObject& parent, const char* name, const char* sprite, float y,
                                  const char* tag, std::function<void(engine::RectTransform*)> onClick) {
    engine::RectTransform& button =
        ActionButton(parent, name, sprite, {520, 150}, {0, y}, std::move(onClick));
    Label(button.gameObject(), "Text", {480, 110}, {0, 6}, 48, kWhite, tag)
        .SetFontStyle(engine::FontStyle::Bold);
    return button;
}

// Builds icon, caption and value in one row and returns just the value, the part that changes with
// the result. The value object carries the plain name; the other two add "Icon" and "Label" to it.
engine::Text& StatRow(engine::GameObject& group, const char* name, float y, const char* icon,
                      const char* tag) {
    engine::RectTransform& iconRect = Object(group, std::string(name) + "Icon", {70, 70}, {-300, y});
    engine::Image& glyph = Picture(iconRect.gameObject(), "icon_" + std::string(icon), kInk);
    glyph.SetPreserveAspect(true);
    glyph.SetColor(kInk);
    engine::Text& label = Label(group, std::string(name) + "Label", {420, 70}, {-30, y}, 42, kInk, tag);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    // The empty braces leave out the text tag, because this is a number and not a translated
    // caption. "00" stands there until a value is written.
    engine::Text& value = Label(group, name, {200, 70}, {270, y}, 50, kInk, {}, "00");
    value.SetFontStyle(engine::FontStyle::Bold);
    // Aligned to the right edge, so that the numbers of the three rows line up whatever their
    // length.
    value.SetAlignment(engine::TextAnchor::MiddleRight);
    return value;
}

}  // namespace

// Stores a factory for each kind of object that appears during play. They capture nothing and
// receive the engine and parent with each call, so they do not depend on this scene's panels.
void RegisterTemplates(engine::Engine& engine) {
    engine::Templates& templates = engine.templates();
    // The return type has to be spelled out: without it the lambda would deduce a GameObject by
    // value instead of the reference to the new object.
    templates.Register(kSpotCircle, [](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
        return Spot(e, parent, Marker::MARKER_TYPE::CIRCLE);
    });
    templates.Register(kSpotSquare, [](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
        return Spot(e, parent, Marker::MARKER_TYPE::SQUARE);
    });
    templates.Register(kMissClick, [](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& mark = Mark(e, parent, "MissClick", {140, 140}, "mark_wrong");
        // Unlike the two marks below, this one gets no TimedRemoval; a component of its own
        // accompanies it.
        mark.AddComponent<VTLMissClick>();
        return mark;
    });
    templates.Register(
        kAlreadyFound, [](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& mark = Mark(e, parent, "AlreadyFound", {140, 140}, "mark_already_found");
            // The lifetime is set per template: 1 here, against 3 for the hint mark, which the
            // player needs longer to look at.
            mark.AddComponent<TimedRemoval>().seconds = 1;
            return mark;
        });
    templates.Register(kHintMark, [](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& mark = Mark(e, parent, "HintMark", {96, 96}, "mark_hint");
        mark.AddComponent<TimedRemoval>().seconds = 3;
        return mark;
    });
}

// Builds the playing area and connects the components that run it. They are put on the manager's
// own object, the panels under the canvas. The widgets come first and the references are filled in
// afterwards, because most components point at several of them.
void AddLevelPlay(engine::GameObject& canvas, VTLGamePlayManager& manager) {
    engine::GameObject& system = manager.gameObject();
    auto& controller = system.AddComponent<VTLGamePlayController>();
    // The controller and the ray cast start disabled, so neither takes part in updates while the
    // level grid is still showing. The manager receives a reference to each at the end.
    controller.SetEnabled(false);
    auto& rayCast = system.AddComponent<VTLRayCast>();
    rayCast.SetEnabled(false);

    // The pivot is the centre, so a position set on this panel gives the height of its middle
    // above the canvas's lower edge.
    engine::RectTransform& panel = BottomAnchored(Object(canvas, "PanelGamePlay", kPanelSize), {0.5f, 0.5f});
    // Half the distance between the two centres. A view's outer edge lies at offset plus half a
    // picture, that is one picture height plus 10, which is exactly half of kPanelSize.y; the
    // inner edges are 10 from the middle each.
    const float offset = (kPictureSize.y + kGap) / 2;
    const Copy top = AddCopy(panel.gameObject(), "ViewTop", offset, VTLTags::TAG_TOP);
    const Copy bottom = AddCopy(panel.gameObject(), "ViewBottom", -offset, VTLTags::TAG_BOTTOM);
    // A sibling of the panel, not a child, so it is not carried along when the panel moves or
    // changes scale. With the same anchor and pivot, equal positions put it over the gap.
    engine::RectTransform& separator =
        BottomAnchored(Object(canvas, "PanelSeparator", {1080, kGap}), {0.5f, 0.5f});
    Picture(separator.gameObject(), "separator", {0.85f, 0.88f, 0.95f, 1});
    // Canvas children are drawn in the order they are added, so the bar covers the playing area,
    // and the pause panel after it covers them both.
    engine::RectTransform& bar = AddActionBar(canvas, controller);
    engine::GameObject& pausePanel = AddPausePanel(canvas);

    // Scale gets the whole layout: the separator, the panel, the bar and the views. Of the top
    // copy it receives the content as well, of the bottom copy the view and its scroll component.
    auto& scale = system.AddComponent<Scale>();
    scale.separator = separator.gameObject().ref();
    scale.panel = panel.gameObject().ref();
    scale.panelBottom = bottom.scroll->gameObject().ref();
    scale.topScroll = engine::RefTo(top.scroll);
    scale.topContent = top.content->ref();
    scale.bottomScroll = engine::RefTo(bottom.scroll);
    scale.bottomMenu = engine::RefTo(&bar);

    // Always on, so that the layout follows every banner change, also one during the level grid.
    system.AddComponent<VTLGameplayPositionBaseOnAd>().scale = engine::RefTo<engine::Component>(&scale);

    // The controller reaches the scene through these references and creates spots and hint marks
    // by template name, so RegisterTemplates must have run before the first one is needed.
    controller.scale = engine::RefTo(&scale);
    controller.panelPause = pausePanel.ref();
    controller.showHintTemplate = kHintMark;
    controller.topImage = engine::RefTo(top.picture);
    controller.bottomImage = engine::RefTo(bottom.picture);
    controller.spotTemplate = kSpotCircle;
    controller.spotTemplateForSquare = kSpotSquare;

    rayCast.gamePlayPanel = engine::RefTo(&panel);
    // These are the rectangles of the fixed views, not of the contents, so they stay the same size
    // while the picture inside is zoomed.
    rayCast.viewPortTop = engine::RefTo(top.scroll->gameObject().GetComponent<engine::RectTransform>());
    rayCast.viewPortBottom = engine::RefTo(bottom.scroll->gameObject().GetComponent<engine::RectTransform>());
    rayCast.missClickTemplate = kMissClick;
    rayCast.alreadyFoundTemplate = kAlreadyFound;

    // Done last, when everything the manager refers to exists. Further wiring for level play
    // belongs before this point if the manager is to be given it.
    manager.panelSeparator = separator.gameObject().ref();
    manager.panelGamePlay = panel.gameObject().ref();
    manager.panelActions = bar.gameObject().ref();
    manager.rayCast = engine::RefTo(&rayCast);
    manager.gamePlayController = engine::RefTo(&controller);
}

// The win group offers no restart: a won level keeps its found differences, and restarted it could
// only be lost.
void AddGameOver(engine::GameObject& canvas, VTLGamePlayManager& manager) {
    engine::RectTransform& panel = Filler(canvas, "PanelGameOver");
    Picture(panel.gameObject(), "overlay_dim", {0, 0, 0, 0.6f});
    auto& over = panel.gameObject().AddComponent<VTLGameOverController>();
    // Shared by the handlers of both groups; each lambda copies it and tests it before the call.
    const auto ref = engine::RefTo(&over);
    engine::RectTransform& window = Object(panel.gameObject(), "Window", {900, 1400});
    Picture(window.gameObject(), "panel", kWhite, true);
    // One handler serves the home buttons of both groups. It is passed by copy each time, so the
    // second use still finds it intact.
    auto home = [ref](engine::RectTransform* rect) {
        if (ref) ref->Clicked_GoHome(rect);
    };

    // Both groups fill the same window, so they are meant to be shown one at a time. They are left
    // active here and handed to the controller as winGroup and loseGroup.
    engine::RectTransform& win = Filler(window.gameObject(), "WinGroup");
    engine::RectTransform& winArt = Object(win.gameObject(), "Art", {480, 400}, {0, 420});
    Picture(winArt.gameObject(), "result_win", {1, 0.85f, 0.3f, 1}).SetPreserveAspect(true);
    OneLineTitle(Label(win.gameObject(), "Title", {800, 100}, {0, 170}, 72, kInk, "txt-win-title"));
    auto& stats = win.gameObject().AddComponent<VTLWinGroup>();
    // The rows at 50, -40 and -130 are 90 apart and 70 high, leaving 20 between them. VTLWinGroup
    // receives the value texts.
    stats.textLifeTaken =
        engine::RefTo(&StatRow(win.gameObject(), "TextLifeTaken", 50, "heart", "txt-lives-lost"));
    stats.textHintUsed =
        engine::RefTo(&StatRow(win.gameObject(), "TextHintUsed", -40, "hint", "txt-hints-used"));
    stats.textTimeSpent =
        engine::RefTo(&StatRow(win.gameObject(), "TextTimeSpent", -130, "time", "txt-time-spent"));
    // Kept apart from the losing group's button of the same object name: the controller stores
    // this one as buttonNextLevelForWin.
    engine::RectTransform& nextForWin = WideButton(win.gameObject(), "ButtonNextLevel", "button_green", -340,
                                                   "txt-next-level", [ref](engine::RectTransform* rect) {
                                                       if (ref) ref->Clicked_NextLevel(rect);
                                                   });
    WideButton(win.gameObject(), "ButtonHome", "button_blue", -510, "txt-levels", home);

    engine::RectTransform& lose = Filler(window.gameObject(), "LoseGroup");
    lose.gameObject().AddComponent<VTLLoseGroup>();
    engine::RectTransform& loseArt = Object(lose.gameObject(), "Art", {480, 400}, {0, 420});
    Picture(loseArt.gameObject(), "result_lose", {0.6f, 0.6f, 0.7f, 1}).SetPreserveAspect(true);
    OneLineTitle(Label(lose.gameObject(), "Title", {800, 100}, {0, 170}, 72, kInk, "txt-lose-title"));
    engine::RectTransform& next = WideButton(lose.gameObject(), "ButtonNextLevel", "button_green", -40,
                                             "txt-next-level", [ref](engine::RectTransform* rect) {
                                                 if (ref) ref->Clicked_NextLevel(rect);
                                             });
    // Has the same size and position as the next-level button above, so the two are alternatives.
    // The controller holds a reference to each, and both are left active here.
    engine::RectTransform& video = WideButton(lose.gameObject(), "ButtonWatchVideo", "button_purple", -40,
                                              "txt-watch-video", [ref](engine::RectTransform* rect) {
                                                  if (ref) ref->WatchVideoToNextLevel(rect);
                                              });
    WideButton(lose.gameObject(), "ButtonRestart", "button_orange", -210, "txt-restart",
               [ref](engine::RectTransform* rect) {
                   if (ref) ref->Clicked_RestartLevel(rect);
               });
    WideButton(lose.gameObject(), "ButtonHome", "button_blue", -380, "txt-levels", home);

    over.buttonNextLevelForWin = nextForWin.gameObject().ref();
    over.buttonNextLevel = next.gameObject().ref();
    over.buttonWatchVideo = video.gameObject().ref();
    over.winGroup = win.gameObject().ref();
    over.loseGroup = lose.gameObject().ref();
    // The whole panel is hidden, which hides both groups whatever their own state. This comes
    // after the groups are built and wired.
    panel.gameObject().SetActive(false);
    manager.gameOverController = engine::RefTo(&over);
}

}  // namespace GamePlayPanels
