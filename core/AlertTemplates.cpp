/*
 * Registers builders for two alert dialogs that share one construction routine and differ only in
 * their style record. The routine creates the dimmed background and the body with its panel,
 * message and three buttons, connects them to the alert component on the root, and adds an
 * animator with an entry and an exit clip. The clips address objects by name, so "Alert" and
 * "Background" have to be spelled alike in the clips and in the construction code.
 */
#include "core/AlertTemplates.h"

#include <memory>
#include <string>

#include "core/PackagedSprites.h"
#include "core/VTLAlert.h"
#include "core/VTLAlertOption.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::AnimatedProperty;
using engine::Vector2;

// Holds what differs between the dialogs. The sign of `offscreenY` also sets the direction of the
// small bounces in both clips.
struct AlertStyle {
    const char* rootName;
    const char* panelSprite;
    engine::Color panelColor;
    engine::Color messageColor;
    // Where the body waits off screen: below the canvas for the menus, above it in level play.
    float offscreenY;
};

constexpr AlertStyle kNormal{"AlertDialog", "UI/alert_panel", {1, 1, 1, 1}, {0.16f, 0.2f, 0.3f, 1}, -1500};
constexpr AlertStyle kGamePlay{
    "AlertDialogGamePlay", "UI/alert_panel", {1, 0.95f, 0.84f, 1}, {0.3f, 0.18f, 0.08f, 1}, 1500};

constexpr Vector2 kBodySize{1080, VTLAlert::CARD_MIN_HEIGHT};
// Left free on both sides of the body, so the panel is 1080 - 2 * 70 = 940 wide.
constexpr float kPanelInset = 70;
constexpr Vector2 kButtonSize{360, 140};
// Used as the end of the fade-in and the start of the fade-out, so the background does not jump
// between the clips.
constexpr float kBackgroundAlpha = 1;

engine::Image& AddImage(engine::GameObject& object, const char* sprite, engine::Color color, bool sliced) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(PackagedSprites::Load(object.engine(), sprite));
    image.SetColor(color);
    if (sliced) image.SetType(engine::Image::Type::Sliced);
    return image;
}

engine::Text& AddLabel(engine::GameObject& parent, const char* name, Vector2 size, engine::Color color) {
    engine::RectTransform& rect = engine::CreateUiObject(parent, name, size);
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.SetFontSize(50);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(color);
    return text;
}

// A button with a face sprite and a label, calling `click` on the alert when tapped.
engine::GameObject& AddButton(engine::GameObject& body, const char* name, const char* sprite, float x,
                              engine::Ref<engine::Text>& label, VTLAlert& alert, void (VTLAlert::*click)()) {
    engine::RectTransform& rect = engine::CreateUiObject(body, name, kButtonSize);
    rect.SetAnchoredPosition({x, 0});
    AddImage(rect.gameObject(), sprite, {1, 1, 1, 1}, true);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    // The handler captures a reference that it tests, not the alert itself, so a tap after the
    // alert is gone does nothing.
    button.onClick.Add([target = engine::RefTo(&alert), click] {
        if (target) (target.get()->*click)();
    });
    // The label is smaller than the face, 320 by 110 inside 360 by 140, which keeps the text off
    // the edges.
    engine::Text& text =
        AddLabel(rect.gameObject(), "Text", {kButtonSize.x - 40, kButtonSize.y - 30}, {1, 1, 1, 1});
    text.SetWrap(false);
    text.SetFontStyle(engine::FontStyle::Bold);
    // The face's shadow sits at the bottom; the label centres on the face above it.
    text.rectTransform()->SetAnchoredPosition({0, 8});
    // Fills the alert's own label field, through which the button's text is set later.
    label = engine::RefTo(&text);
    return rect.gameObject();
}

std::shared_ptr<engine::AnimatorClip> MoveInClip(const AlertStyle& style) {
    auto clip = std::make_shared<engine::AnimatorClip>("MoveIn");
    // The body runs past its resting place and swings back. Coming from -1500 it passes -270,
    // rises to 36, dips to -10.8 and settles at 0; coming from 1500 the same path is mirrored.
    const float overshoot = style.offscreenY < 0 ? 36.0f : -36.0f;
    clip->AddCurve("Alert", AnimatedProperty::AnchoredPositionY,
                   {{0, style.offscreenY},
                    {0.16f, style.offscreenY * 0.18f},
                    {0.26f, overshoot},
                    {0.33f, -overshoot * 0.3f},
                    {AlertTemplates::MOVE_IN_SECONDS, 0}});
    clip->AddCurve("Background", AnimatedProperty::Alpha, {{0, 0}, {0.2f, kBackgroundAlpha}});
    // Placed at the time of the last position key, so it is raised when the body has reached 0.
    clip->AddEvent(AlertTemplates::MOVE_IN_SECONDS, "OnFinishMoveIn");
    return clip;
}

std::shared_ptr<engine::AnimatorClip> MoveOutClip(const AlertStyle& style) {
    auto clip = std::make_shared<engine::AnimatorClip>("MoveOut");
    // The body first moves a little away from its exit. Leaving downwards it rises to 40, then
    // passes -450 on its way to -1500; leaving upwards the signs are reversed.
    const float lift = style.offscreenY < 0 ? 40.0f : -40.0f;
    clip->AddCurve("Alert", AnimatedProperty::AnchoredPositionY,
                   {{0, 0},
                    {0.08f, lift},
                    {0.18f, style.offscreenY * 0.3f},
                    {AlertTemplates::MOVE_OUT_SECONDS, style.offscreenY}});
    clip->AddCurve("Background", AnimatedProperty::Alpha,
                   {{0, kBackgroundAlpha}, {AlertTemplates::MOVE_OUT_SECONDS, 0}});
    // Shares its time with the last keys of both curves, so the body is off screen and the
    // background fully faded when it is raised.
    clip->AddEvent(AlertTemplates::MOVE_OUT_SECONDS, "OnFinishMoveOut");
    return clip;
}

engine::GameObject& BuildAlert(engine::Engine& engine, engine::GameObject* parent, const AlertStyle& style) {
    // Without a parent the alert becomes an object of its own in the scene.
    engine::GameObject& root =
        parent ? parent->CreateChild(style.rootName) : engine.CreateObject(style.rootName);
    root.AddComponent<engine::RectTransform>();

    engine::RectTransform& background = engine::Stretch(engine::CreateUiObject(root, "Background"));
    AddImage(background.gameObject(), "UI/overlay_dim", {1, 1, 1, 1}, false);

    engine::RectTransform& body = engine::CreateUiObject(root, "Alert", kBodySize);
    // The same height as the first key of the entry clip, so the body does not jump when the clip
    // starts.
    body.SetAnchoredPosition({0, style.offscreenY});
    engine::RectTransform& panel = engine::Stretch(engine::CreateUiObject(body.gameObject(), "Panel"));
    panel.SetOffsetMin({kPanelInset, 0});
    panel.SetOffsetMax({-kPanelInset, 0});
    AddImage(panel.gameObject(), style.panelSprite, style.panelColor, true);

    // Added before the buttons, because AddButton binds their clicks to this component and fills
    // its label fields.
    auto& alert = root.AddComponent<VTLAlert>();
    // The message is 1080 - 140 - 110 = 830 wide, which leaves 55 on each side inside the panel.
    engine::Text& message = AddLabel(body.gameObject(), "Message", {kBodySize.x - 2 * kPanelInset - 110, 300},
                                     style.messageColor);
    // Sets a lower limit of 32 under the label's normal size of 50.
    message.SetMinFontSize(32);
    alert.card = engine::RefTo(&body);
    alert.textMessage = engine::RefTo(&message);
    alert.buttonOk = AddButton(body.gameObject(), "ButtonOk", "UI/alert_button_ok", 0, alert.textOk, alert,
                               &VTLAlert::OnClicked_Ok)
                         .ref();
    // Yes and No sit 400 apart and are 360 wide, which leaves a gap of 40. The OK button between
    // them overlaps both, so it is not meant to be visible together with them.
    alert.buttonYes = AddButton(body.gameObject(), "ButtonYes", "UI/alert_button_yes", -200, alert.textYes,
                                alert, &VTLAlert::OnClicked_Yes)
                          .ref();
    alert.buttonNo = AddButton(body.gameObject(), "ButtonNo", "UI/alert_button_no", 200, alert.textNo, alert,
                               &VTLAlert::OnClicked_No)
                         .ref();

    // Starts from the minimum height, the same one the body was created with.
    alert.LayoutCard(VTLAlert::CARD_MIN_HEIGHT);

    // Button texts in the current language until an option says otherwise.
    const VTLAlertOption defaults;
    alert.textOk->SetText(defaults.buttonOkText);
    alert.textYes->SetText(defaults.buttonYesText);
    alert.textNo->SetText(defaults.buttonNoText);

    auto& animator = root.AddComponent<engine::Animator>();
    animator.AddState("MoveIn", MoveInClip(style));
    animator.AddState("MoveOut", MoveOutClip(style));
    return root;
}

}  // namespace

void AlertTemplates::Register(engine::Engine& engine) {
    // The two builders differ only in the style they pass, so a further look needs its own style
    // record and a registration under its own key.
    engine.templates().Register(NORMAL,
                                [](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
                                    return BuildAlert(e, parent, kNormal);
                                });
    engine.templates().Register(GAMEPLAY,
                                [](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
                                    return BuildAlert(e, parent, kGamePlay);
                                });
}
