/*
 * Builds the marker editor in one pass and registers that builder as a scene. Small helpers create
 * text, images, buttons, toggles and sliders; larger ones assemble the pictures, the control panel
 * and the waiting panel, and record in an EditorWidgets value what later steps need.
 * BuildEditorScene then adds the editing components, and the wiring functions connect both sides
 * through engine::Ref handles. From then on a press or a slider move runs a lambda that tests its
 * handle and calls the component. The order matters: widgets first, components second, wiring
 * last, because the wiring dereferences both without a check.
 */
#include "app/EditorScene.h"

#include <functional>
#include <string>

#include "content/MarkerSpace.h"
#include "content/VTLDataLoader.h"
#include "core/Marker.h"
#include "core/PackagedSprites.h"
#include "core/VTLGameData.h"
#include "editor/ClickToMark.h"
#include "editor/Deleter.h"
#include "editor/DragableUI.h"
#include "editor/ImageNavigator.h"
#include "editor/MarkerManager.h"
#include "editor/Saver.h"
#include "editor/SquareOrCircle.h"
#include "editor/TestPlayGame.h"
#include "editor/VTLTestTextureCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kInk{0.93f, 0.95f, 1, 1};
constexpr Color kMarkerNormal{1, 0.32f, 0.36f, 1};
constexpr Color kMarkerSelected{1, 0.86f, 0.2f, 1};
constexpr Vector2 kPictureSize{MarkerSpace::PICTURE_WIDTH, MarkerSpace::PICTURE_HEIGHT};
// Children are placed from the panel's centre, so x runs from -540 to 540 and y from -240 to 240.
constexpr Vector2 kControlsSize{1080, 480};

// Widgets the components are wired to once every part of the scene exists.
struct EditorWidgets {
    // Raw pointers into objects the scene owns, used while it is being built; the components
    // receive Refs instead. AddPictures fills the images, layers and templates, AddControls the
    // inputs and sliders, AddWaitingPanel the waiting panel. All three must have run before
    // WireEditor and WireClicks, which dereference these fields without a null test.
    engine::Image* topImage = nullptr;
    engine::Image* bottomImage = nullptr;
    engine::Image* hint = nullptr;
    GameObject* topLayer = nullptr;
    GameObject* bottomLayer = nullptr;
    GameObject* circleTemplate = nullptr;
    GameObject* squareTemplate = nullptr;
    engine::InputField* levelInput = nullptr;
    engine::Text* message = nullptr;
    engine::Toggle* hintToggle = nullptr;
    engine::Toggle* squareToggle = nullptr;
    engine::Slider* radius = nullptr;
    engine::Slider* width = nullptr;
    engine::Slider* height = nullptr;
    GameObject* squareSliders = nullptr;
    GameObject* waiting = nullptr;
    GameObject* controls = nullptr;
};

// Started with --scene Editor the game has not loaded its tables; they are loaded as start-up would,
// so that the catalogue can be browsed and leaving for level play finds the level records.
void EnsureGameData(engine::Engine& engine) {
    // Reached from level play, the data object already exists, and a second one must not be
    // created beside it.
    if (VTLGameData::instance) return;
    auto& gameData = engine.CreateObject("GameData").AddComponent<VTLGameData>();
    VTLDataLoader loader;
    gameData.imageRefs = loader.LoadImageRefs();
    gameData.markers = loader.LoadMarkers();
    gameData.MapDataFromModel(loader.LoadLevelModels());
}

// Size comes before position here, while AddButton takes the position first. Both are Vector2, so
// swapped arguments compile without a warning.
engine::Text& AddText(GameObject& parent, const std::string& name, Vector2 size, Vector2 at,
                      const std::string& content, float fontSize,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    RectTransform& rect = engine::CreateUiObject(parent, name, size);
    rect.SetAnchoredPosition(at);
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.SetText(content);
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetColor(kInk);
    return text;
}

// Works on an existing object, so the caller can size and place it first and attach a Button,
// Toggle or Slider to the same object afterwards.
engine::Image& AddImage(GameObject& object, const char* sprite, Color color = kWhite) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(PackagedSprites::Load(object.engine(), sprite));
    image.SetColor(color);
    // Slicing keeps the sprite's corners in shape when it is stretched, as for the 1080 by 480
    // control panel.
    image.SetType(engine::Image::Type::Sliced);
    return image;
}

engine::Button& AddButton(GameObject& parent, const std::string& name, const std::string& caption, Vector2 at,
                          Vector2 size, const char* sprite, std::function<void()> work) {
    RectTransform& rect = engine::CreateUiObject(parent, name, size);
    rect.SetAnchoredPosition(at);
    AddImage(rect.gameObject(), sprite);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.onClick.Add(std::move(work));
    // The caption box leaves 8 units on each side, so a 170 by 90 button gets 154 by 74 for its
    // text. It sits 4 units above the centre.
    AddText(rect.gameObject(), "Text", {size.x - 16, size.y - 16}, {0, 4}, caption, 34)
        .SetFontStyle(engine::FontStyle::Bold);
    return button;
}

engine::Toggle& AddToggle(GameObject& parent, const std::string& name, const std::string& caption,
                          Vector2 at) {
    RectTransform& rect = engine::CreateUiObject(parent, name, {230, 80});
    rect.SetAnchoredPosition(at);
    auto& back = rect.gameObject().AddComponent<engine::Image>();
    // The root's image is invisible but spans the full 230 by 80, so the toggle has a graphic
    // under its caption as well as under the switch.
    back.SetColor({0, 0, 0, 0});
    RectTransform& box = engine::CreateUiObject(rect.gameObject(), "Box", {96, 56});
    // The box covers x from -110 to -14 and the caption starts at -15, so the two meet without a
    // visible overlap.
    box.SetAnchoredPosition({-62, 0});
    engine::Image& on =
        AddImage(engine::CreateUiObject(box.gameObject(), "On", {96, 56}).gameObject(), "UI/toggle_on");
    engine::Image& off =
        AddImage(engine::CreateUiObject(box.gameObject(), "Off", {96, 56}).gameObject(), "UI/toggle_off");
    AddText(rect.gameObject(), "Label", {130, 70}, {50, 0}, caption, 32, engine::TextAnchor::MiddleLeft);
    auto& toggle = rect.gameObject().AddComponent<engine::Toggle>();
    toggle.SetIsOnWithoutNotify(false);
    // The two images share one rectangle; which of them shows depends on the toggle's state, so
    // both must be handed over together.
    toggle.SetGraphics(&on, &off);
    return toggle;
}

// The caption and bar together are placed around the given point. With x at 0 the caption covers
// -500 to -300 and the bar -270 to 490, inside the panel's half width of 540.
engine::Slider& AddSlider(GameObject& parent, const std::string& name, const std::string& caption, Vector2 at,
                          float min, float max, float value) {
    RectTransform& bar = engine::CreateUiObject(parent, name, {760, 36});
    bar.SetAnchoredPosition(at + Vector2{110, 0});
    AddImage(bar.gameObject(), "UI/slider_track", {1, 1, 1, 0.5f});
    // The fill is a child of the track, so it is drawn over it and takes its size from it; the
    // slider gets its rectangle below.
    RectTransform& fill = engine::Stretch(engine::CreateUiObject(bar.gameObject(), "Fill"));
    AddImage(fill.gameObject(), "UI/slider_fill", {0.98f, 0.76f, 0.25f, 1});
    // Left of the bar, so that a press on the caption does not move the slider.
    AddText(bar.gameObject(), "Label", {200, 60}, {-510, 0}, caption, 32, engine::TextAnchor::MiddleLeft);
    auto& slider = bar.gameObject().AddComponent<engine::Slider>();
    slider.SetRange(min, max);
    // Set after the range, so that the starting value is judged against this slider's limits
    // rather than the defaults.
    slider.SetValueWithoutNotify(value);
    slider.SetFillRect(&fill);
    return slider;
}

// One copy of the picture: its image (named after the picture by the navigator) and its marker layer.
GameObject& AddPicture(GameObject& canvas, const std::string& name, float fromTop, engine::Image*& image,
                       GameObject*& layer) {
    // Pivoted at its centre like the picture, its marker layer and the hint: all four share one space,
    // the markers' (origin at the picture's centre).
    RectTransform& panel = engine::CreateUiObject(canvas, name, kPictureSize);
    panel.SetAnchors({0.5f, 1}, {0.5f, 1});
    // The anchor is the canvas's top edge but the pivot is the panel's centre, hence the extra
    // half height. With fromTop 0 the panel's upper edge touches the top of the canvas.
    panel.SetAnchoredPosition({0, -fromTop - kPictureSize.y / 2});
    RectTransform& picture = engine::Stretch(engine::CreateUiObject(panel.gameObject(), "Picture"));
    image = &picture.gameObject().AddComponent<engine::Image>();
    image->SetColor(kWhite);
    // The picture takes no pointer input; presses are meant for the transparent marker layer above
    // it.
    image->raycastTarget = false;
    RectTransform& markers = engine::Stretch(engine::CreateUiObject(panel.gameObject(), "Markers"));
    // Invisible, yet it leaves raycastTarget alone, so the layer has a graphic that presses can
    // hit. On the bottom copy WireClicks adds ClickToMark to this same object.
    markers.gameObject().AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    layer = &markers.gameObject();
    return panel.gameObject();
}

// Builds an object to be copied, not shown. The colour given to the image equals the first entry
// of drag.colors, so a new marker starts out looking unselected.
GameObject& AddMarkerTemplate(GameObject& holder, const std::string& name, const char* sprite,
                              Marker::MARKER_TYPE type) {
    RectTransform& rect = engine::CreateUiObject(holder, name, {120, 120});
    AddImage(rect.gameObject(), sprite, kMarkerNormal);
    rect.gameObject().AddComponent<Marker>().markerType = type;
    auto& drag = rect.gameObject().AddComponent<DragableUI>();
    drag.colors = {kMarkerNormal, kMarkerSelected};
    return rect.gameObject();
}

void AddPictures(GameObject& canvas, EditorWidgets& w) {
    AddPicture(canvas, "Top", 0, w.topImage, w.topLayer);
    // The offset of one picture height puts this copy directly below the first, with no gap.
    GameObject& bottom = AddPicture(canvas, "Bottom", kPictureSize.y, w.bottomImage, w.bottomLayer);
    // The hint lies over the bottom copy in the same rectangle, under the markers, so that the
    // generator's positions are those of the bottom marker layer.
    RectTransform& hint = engine::Stretch(engine::CreateUiObject(bottom, "Hint"));
    // The panel already holds Picture at 0 and Markers at 1, and the new child was appended at 2.
    // Moving it to 1 gives Picture, Hint, Markers.
    hint.gameObject().SetSiblingIndex(1);
    w.hint = &hint.gameObject().AddComponent<engine::Image>();
    w.hint->SetColor({1, 1, 1, 0.75f});
    w.hint->raycastTarget = false;
    // Hidden at first to agree with the hint toggle, which AddToggle starts in the off state.
    hint.gameObject().SetActive(false);
    GameObject& templates = canvas.CreateChild("MarkerTemplates");
    templates.AddComponent<RectTransform>();
    // Switching off the holder is enough to keep both templates out of sight. Their own active
    // flags stay untouched, so a copy does not inherit an off state from its template.
    templates.SetActive(false);
    w.circleTemplate =
        &AddMarkerTemplate(templates, "CircleMarker", "UI/marker_circle", Marker::MARKER_TYPE::CIRCLE);
    w.squareTemplate =
        &AddMarkerTemplate(templates, "SquareMarker", "UI/marker_square", Marker::MARKER_TYPE::SQUARE);
}

void AddControls(GameObject& canvas, EditorWidgets& w) {
    RectTransform& controls = engine::CreateUiObject(canvas, "Controls", kControlsSize);
    controls.SetAnchors({0.5f, 0}, {0.5f, 0});
    // With anchor and pivot both at the bottom centre, position zero rests the panel on the
    // canvas's lower edge.
    controls.SetPivot({0.5f, 0});
    controls.SetAnchoredPosition({0, 0});
    AddImage(controls.gameObject(), "UI/panel_dark", {0.12f, 0.14f, 0.2f, 1});
    w.controls = &controls.gameObject();
    GameObject& panel = controls.gameObject();

    RectTransform& input = engine::CreateUiObject(panel, "LevelInput", {170, 90});
    // Sits between the buttons AddButtons places in the same row: Prev ends at -355, the field
    // covers -345 to -175, Next starts at -165.
    input.SetAnchoredPosition({-260, 175});
    AddImage(input.gameObject(), "UI/input_field");
    w.levelInput = &input.gameObject().AddComponent<engine::InputField>();
    w.levelInput->contentType = engine::InputField::ContentType::IntegerNumber;
    w.levelInput->characterLimit = 4;
    engine::Text& typed = AddText(input.gameObject(), "Text", {150, 80}, {0, 0}, "", 44);
    // Replaces the near-white kInk that AddText applied, since typed digits need a dark colour on
    // the field.
    typed.SetColor({0.15f, 0.18f, 0.26f, 1});
    w.levelInput->SetTextComponent(&typed);

    w.hintToggle = &AddToggle(panel, "HintToggle", "Hint", {-400, 60});
    w.squareToggle = &AddToggle(panel, "SquareToggle", "Square", {-160, 60});
    // The starting radius of 60 is half the side of the 120 by 120 circle template.
    w.radius = &AddSlider(panel, "RadiusSlider", "Radius", {0, -60}, 10, 300, 60);
    RectTransform& squareSliders = engine::CreateUiObject(panel, "SquareSliders", {1000, 140});
    // The group's centre of -95 plus the width slider's 35 gives -60, exactly where the radius
    // slider lies. The two can therefore not be shown together; SquareOrCircle receives both,
    // along with the toggle.
    squareSliders.SetAnchoredPosition({0, -95});
    w.squareSliders = &squareSliders.gameObject();
    w.width = &AddSlider(*w.squareSliders, "WidthSlider", "Width", {0, 35}, 20, 1080, 160);
    w.height = &AddSlider(*w.squareSliders, "HeightSlider", "Height", {0, -35}, 20, 720, 120);
    // Right-aligned in a box from -30 to 530, so a long message grows leftwards towards the Levels
    // button, which ends at -145. The text stays empty until the navigator writes to it.
    w.message = &AddText(panel, "Message", {560, 70}, {250, -200}, "", 28, engine::TextAnchor::MiddleRight);
}

// Must be added after the pictures and controls: as the last child of the canvas it is drawn over
// them, and its stretched image covers them while it is shown.
void AddWaitingPanel(GameObject& canvas, EditorWidgets& w) {
    RectTransform& panel = engine::Stretch(engine::CreateUiObject(canvas, "PanelWaiting"));
    panel.gameObject().AddComponent<engine::Image>().SetColor({0.05f, 0.06f, 0.1f, 0.6f});
    AddText(panel.gameObject(), "Text", {900, 120}, {0, 0}, "Generating markers...", 56)
        .SetFontStyle(engine::FontStyle::Bold);
    panel.gameObject().SetActive(false);
    w.waiting = &panel.gameObject();
}

// Buttons act at once: this developer scene has no press animation or one-button lock.
void AddButtons(EditorWidgets& w, GameObject& editor) {
    // Needs w.controls from AddControls, and the editor object with its components already added,
    // because each handle is taken here once and captured by the lambdas.
    GameObject& panel = *w.controls;
    auto* navigator = editor.GetComponent<ImageNavigator>();
    auto* manager = editor.GetComponent<MarkerManager>();
    auto* saver = editor.GetComponent<Saver>();
    auto* play = editor.GetComponent<TestPlayGame>();
    const auto nav = engine::RefTo(navigator);
    const auto man = engine::RefTo(manager);
    const Vector2 small{170, 90};
    const Vector2 wide{230, 90};
    AddButton(panel, "ButtonPrevious", "Prev", {-440, 175}, small, "UI/button_blue", [nav] {
        if (nav) nav->Clicked_Prvious();
    });
    AddButton(panel, "ButtonNext", "Next", {-80, 175}, small, "UI/button_blue", [nav] {
        if (nav) nav->Clicked_Next();
    });
    AddButton(panel, "ButtonSave", "Save", {110, 175}, small, "UI/button_green", [s = engine::RefTo(saver)] {
        if (s) s->Clicked_Save();
    });
    AddButton(panel, "ButtonDelete", "Delete", {300, 175}, small, "UI/button_red", [] {
        // Looked up at press time, because the Deleter object is created only after these buttons.
        // Without an instance the press does nothing.
        if (Deleter* deleter = Deleter::Instance.get()) deleter->Clicked_Delete();
    });
    AddButton(panel, "ButtonGenerate", "Generate", {130, 60}, wide, "UI/button_orange", [man] {
        if (man) man->OnClick_GenMarker();
    });
    AddButton(panel, "ButtonGenerateAll", "Gen. all", {380, 60}, wide, "UI/button_orange", [man] {
        if (man) man->OnClick_GenMarkerAuto();
    });
    AddButton(panel, "ButtonPlay", "Play", {-420, -200}, small, "UI/button_purple",
              [p = engine::RefTo(play)] {
                  if (p) p->Cliced_GotoGame();
              });
    AddButton(panel, "ButtonLevels", "Levels", {-230, -200}, small, "UI/button_purple", [nav] {
        if (nav) nav->GotoGame();
    });
}

// Gives the editing components their widgets. GetComponent's result is dereferenced directly, so
// ImageNavigator, MarkerManager and Saver must already be on the object.
void WireEditor(GameObject& editor, const EditorWidgets& w) {
    auto& navigator = *editor.GetComponent<ImageNavigator>();
    navigator.topImage = engine::RefTo(w.topImage);
    navigator.bottomImage = engine::RefTo(w.bottomImage);
    navigator.imageHint = engine::RefTo(w.hint);
    navigator.levelInput = engine::RefTo(w.levelInput);
    navigator.messageText = engine::RefTo(w.message);
    auto& manager = *editor.GetComponent<MarkerManager>();
    manager.markerOrigin = w.circleTemplate->ref();
    manager.markerOriginForSquare = w.squareTemplate->ref();
    manager.markerParentTop = w.topLayer->ref();
    manager.markerParentBottom = w.bottomLayer->ref();
    manager.panelWaiting = w.waiting->ref();
    // Saving is tied to the bottom layer alone, the same layer that takes the clicks in
    // WireClicks.
    editor.GetComponent<Saver>()->parentOfMarker = w.bottomLayer->ref();
}

void WireClicks(const EditorWidgets& w, SquareOrCircle& shapes) {
    // Clicks are handled on the bottom layer; the top layer is handed over as the partner, so one
    // component knows both marker parents.
    auto& clicks = w.bottomLayer->AddComponent<ClickToMark>();
    clicks.squareToggle = engine::RefTo(w.squareToggle);
    clicks.radiusSlider = engine::RefTo(w.radius);
    clicks.sliderSqureWidth = engine::RefTo(w.width);
    clicks.sliderSqureHeight = engine::RefTo(w.height);
    clicks.markerOrigin = w.circleTemplate->ref();
    clicks.markerSquareOrigin = w.squareTemplate->ref();
    clicks.myPartnerParent = w.topLayer->ref();
    clicks.currentImage = w.bottomImage->gameObject().ref();
    const auto c = engine::RefTo(&clicks);
    // The new value is dropped, as the handler takes no argument; the component holds references
    // to the sliders themselves. The same goes for the two listeners below.
    w.radius->onValueChanged.Add([c](float) {
        if (c) c->OnRadiusValueChanged();
    });
    w.width->onValueChanged.Add([c](float) {
        if (c) c->OnRadiusValueChangedForSquareWidth();
    });
    w.height->onValueChanged.Add([c](float) {
        if (c) c->OnRadiusValueChangedForSquareHeight();
    });
    // The toggle feeds two components: ClickToMark holds it as a reference, while SquareOrCircle
    // is also called on each change, with the sliders it has to choose between.
    shapes.squareToggle = engine::RefTo(w.squareToggle);
    shapes.sliderForCircle = engine::RefTo(w.radius);
    shapes.sliderForSquareGroup = w.squareSliders->ref();
    w.squareToggle->onValueChanged.Add([s = engine::RefTo(&shapes)](bool) {
        if (s) s->SquareToggleChanged();
    });
}

void BuildEditorScene(engine::Engine& engine) {
    EnsureGameData(engine);
    GameObject& canvas = engine::CreateCanvas(engine, "Canvas");
    engine::Stretch(engine::CreateUiObject(canvas, "Backdrop"))
        .gameObject()
        .AddComponent<engine::Image>()
        .SetColor({0.08f, 0.09f, 0.13f, 1});
    // Lives only during this function, so nothing may keep a pointer or reference to it; the
    // lambdas capture Refs by value.
    EditorWidgets w;
    AddPictures(canvas, w);
    AddControls(canvas, w);
    AddWaitingPanel(canvas, w);

    // A separate object outside the canvas, so hiding or covering parts of the interface leaves
    // the editing components alone.
    GameObject& editor = engine.CreateObject("Editor");
    editor.AddComponent<ImageNavigator>();
    editor.AddComponent<MarkerManager>();
    editor.AddComponent<Saver>();
    editor.AddComponent<VTLTestTextureCheck>();
    editor.AddComponent<TestPlayGame>();
    WireEditor(editor, w);
    AddButtons(w, editor);
    // Added after WireEditor because only WireClicks needs it, and it is passed on by reference.
    auto& shapes = editor.AddComponent<SquareOrCircle>();
    WireClicks(w, shapes);
    // Unlike the other listeners this one forwards the toggle's value, so the navigator learns
    // whether the hint should be shown.
    w.hintToggle->onValueChanged.Add(
        [nav = engine::RefTo(editor.GetComponent<ImageNavigator>())](bool shown) {
            if (nav) nav->Clicked_ShowHideHint(shown);
        });
    engine.CreateObject("Deleter").AddComponent<Deleter>();
}

}  // namespace

// Hands over the builder under the name that --scene expects; the objects are created when the
// builder is called.
void RegisterEditorScene(engine::Engine& engine) { engine.scenes().Register("Editor", BuildEditorScene); }
