/*
 * Builds the home screen in code: a canvas with a backdrop, logo and main buttons, then the
 * sign-in waiting panel, the settings panel and the language panel. BuildHome creates the
 * controllers and joins them by refs, so that home reaches settings and settings reaches the
 * language screen. Taps travel from a button through a lambda holding a ref to a controller
 * method. The helpers depend on object names: curves, FindChild calls and animation events find
 * their targets by text, so a renamed object must be renamed at each use. The three panels are
 * built at once and left inactive.
 */
#include "app/HomeScene.h"

#include <memory>
#include <string>
#include <utility>

#include "app/RateSystemTemplate.h"
#include "app/SceneWidgets.h"
#include "core/VTLGameSystem.h"
#include "core/VTLLanguageButton.h"
#include "core/VTLSelectLanguage.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "online/VTLFireBaseManager.h"
#include "screens/BannerRoom.h"
#include "screens/GuardedPress.h"
#include "screens/LoginWaitingPanel.h"
#include "screens/SharedServiceObjects.h"
#include "screens/VTLHomeController.h"
#include "screens/VTLSettingController.h"

namespace {

using engine::AnimatedProperty;
using engine::Color;
using engine::Vector2;
using namespace scenewidgets;

constexpr Color kDim{0.05f, 0.07f, 0.12f, 0.6f};
constexpr Color kPanelFallback{0.97f, 0.97f, 1, 1};
constexpr Color kCard{0.1f, 0.13f, 0.22f, 0.92f};
constexpr Color kLabelOff{0.16f, 0.2f, 0.3f, 1};
constexpr Color kLabelOn{0.1f, 0.55f, 0.3f, 1};
// Shared by both fades, in seconds; the fade-out's end event uses it too, so a change here keeps
// the event at the end of the curve.
constexpr float kFadeSeconds = 0.25f;

// The code serves as the object name's suffix, as the button's languageCode and as the argument of
// the tap handler; the label is shown as it stands and is not looked up as a text tag.
struct LanguageEntry {
    const char* code;
    const char* label;
};
// Each language under its own name, so that a player who cannot read the current one finds theirs.
constexpr LanguageEntry kLanguages[] = {
    {"en", "English"}, {"fr", "Français"}, {"de", "Deutsch"},   {"it", "Italiano"},
    {"ja", "日本語"},  {"ko", "한국어"},   {"pt", "Português"}, {"ru", "Русский"},
    {"es", "Español"}, {"sv", "Svenska"},  {"tr", "Türkçe"},
};

// The panels open with a short fade and zoom and close with a fade whose end event deactivates them.
void AddFades(engine::GameObject& panel) {
    // The alpha curves below are aimed at the panel's root, and this group carries that alpha to
    // the dim layer and the card together.
    panel.AddComponent<engine::CanvasGroup>();
    auto fadeIn = std::make_shared<engine::AnimatorClip>("FadeIn");
    // An empty path means the animated object itself and "Panel" its child, so the dim layer only
    // fades while the card also grows. With a scale of 0.92 a 920 wide card starts about 846 wide.
    fadeIn->AddCurve("", AnimatedProperty::Alpha, {{0, 0}, {kFadeSeconds, 1}});
    fadeIn->AddCurve("Panel", AnimatedProperty::LocalScaleX, {{0, 0.92f}, {kFadeSeconds, 1}});
    fadeIn->AddCurve("Panel", AnimatedProperty::LocalScaleY, {{0, 0.92f}, {kFadeSeconds, 1}});
    auto fadeOut = std::make_shared<engine::AnimatorClip>("FadeOut");
    fadeOut->AddCurve("", AnimatedProperty::Alpha, {{0, 1}, {kFadeSeconds, 0}});
    // The event names its handler by text, so it must match the name of a method that the panel's
    // controller answers to; otherwise the faded panel would stay active.
    fadeOut->AddEvent(kFadeSeconds, "OnFinishedFadeOut");
    auto& animator = panel.AddComponent<engine::Animator>();
    animator.AddState("FadeIn", fadeIn);
    animator.AddState("FadeOut", fadeOut);
    // As the default state, the fade-in needs no call from the code that shows the panel.
    animator.SetDefaultState("FadeIn");
}

// A dimmed full-screen layer that catches taps, with the white card "Panel" on it.
engine::GameObject& AddPanel(engine::GameObject& canvas, const std::string& name, Vector2 size) {
    engine::GameObject& root = AddStretched(canvas, name).gameObject();
    AddPicture(root, "UI/overlay_dim", kDim).SetType(engine::Image::Type::Simple);
    // The name "Panel" is fixed: AddFades scales the child with this name, and the panel builders
    // fetch it with FindChild and use the result without a null check.
    engine::GameObject& panel = AddRect(root, "Panel", size, {0, 0}).gameObject();
    AddPicture(panel, "UI/panel", kPanelFallback);
    return root;
}

// What sits in the screen's middle is centred on what the banner leaves of the screen.
void KeepAboveBanner(engine::GameObject& object, float rise) {
    // The rise is given per object: the panels pass the whole banner height, the home buttons and
    // the note half of it.
    object.AddComponent<BannerRoom>().rise = rise;
}

engine::RectTransform& AddLabelledButton(engine::GameObject& parent, const std::string& name,
                                         const char* sprite, Vector2 size, Vector2 at, const char* icon,
                                         const char* tag, std::function<void(engine::RectTransform&)> onTap) {
    engine::RectTransform& button = AddButton(parent, name, sprite, size, at, std::move(onTap));
    // Offsets count from the button's centre, so the icon stays 70 from the left edge at any
    // width. A 620 wide button puts it at -240, covering -276 to -204; its label is 420 wide
    // around 45, from -165 to 255, and so clears the icon. Widths near 200 would leave the label
    // no room.
    const float iconX = -size.x / 2 + 70;
    AddIcon(button.gameObject(), icon, {iconX, 4}, 72);
    engine::Text& label =
        AddLocalizedText(button.gameObject(), "Text", {size.x - 200, size.y - 30}, {45, 6}, tag, 42, kWhite);
    label.SetFontStyle(engine::FontStyle::Bold);
    // Two lines would fill the face from edge to edge: a long label shrinks on one line instead.
    label.SetWrap(false);
    // The returned rectangle belongs to the button object itself, so callers can fetch its Button
    // component from there.
    return button;
}

engine::Toggle& AddSwitch(engine::GameObject& panel, const std::string& name, float y, const char* icon,
                          const char* tag) {
    // The row takes the name plus "Row", while the plain name goes to the switch inside it. Within
    // the 780 wide row the icon covers -350 to -270, the label -240 to 120 and the switch 150 to
    // 350.
    engine::GameObject& row = AddRect(panel, name + "Row", {780, 130}, {0, y}).gameObject();
    AddPicture(row, "UI/list_item", {0.92f, 0.94f, 0.98f, 1}).raycastTarget = false;
    AddIcon(row, icon, {-310, 0}, 80, kInk);
    AddLocalizedText(row, "Label", {360, 100}, {-60, 0}, tag, 44, kInk, engine::TextAnchor::MiddleLeft);
    engine::RectTransform& rect = AddRect(row, name, {200, 112}, {250, 0});
    // The switch itself is a clear hit area; its two pictures are its children.
    rect.gameObject().AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    engine::RectTransform& background = AddStretched(rect.gameObject(), "Background");
    // Neither picture takes part in raycasts, so a tap on them reaches the clear image that shares
    // its object with the Toggle.
    AddPicture(background.gameObject(), "UI/toggle_off", {0.6f, 0.6f, 0.65f, 1}).raycastTarget = false;
    engine::RectTransform& on = AddStretched(rect.gameObject(), "On");
    engine::Image& onImage = AddPicture(on.gameObject(), "UI/toggle_on", {0.2f, 0.75f, 0.4f, 1});
    onImage.raycastTarget = false;
    auto& toggle = rect.gameObject().AddComponent<engine::Toggle>();
    // The toggle drives the "On" picture alone. The "off" picture stays in place beneath it and
    // shows when "On" is hidden.
    toggle.SetGraphics(&onImage, nullptr);
    return toggle;
}

engine::RectTransform& AddCloseButton(engine::GameObject& panel,
                                      std::function<void(engine::RectTransform&)> onTap) {
    // The position suits the 920 by 1520 cards of both panels: the button reaches 450 of 460 to
    // the right and 720 of 760 upwards. A card of another size needs another position.
    engine::RectTransform& button =
        AddButton(panel, "ButtonBack", "UI/button_round_red", {120, 120}, {390, 660}, std::move(onTap));
    AddIcon(button.gameObject(), "UI/icon_close", {0, 4}, 64);
    return button;
}

VTLSelectLanguage& AddLanguagePanel(engine::GameObject& canvas) {
    engine::GameObject& root = AddPanel(canvas, "LanguagePanel", {920, 1520});
    engine::GameObject& panel = *root.FindChild("Panel");
    auto& screen = root.AddComponent<VTLSelectLanguage>();
    // Selects the press effect for the buttons of this screen.
    screen.buttonPress = GuardedPress::Bounce;
    // The analytics manager is looked up at each call and not kept, and a null manager means that
    // the screen is simply not logged.
    screen.logScreen = [](const std::string& text) {
        if (VTLFireBaseManager* analytics = VTLGameSystem::Instance().fireBaseManager.get())
            analytics->LogScreen(text);
    };
    // Shifted left so that the title ends at 280, short of the close button, whose left edge is at
    // 330.
    OneLineTitle(AddLocalizedText(panel, "Title", {640, 110}, {-40, 660}, "txt-select-language", 54, kInk));
    AddCloseButton(panel, [ref = engine::RefTo(&screen)](engine::RectTransform& button) {
        if (ref) ref->OnClicked_Back(button);
    });
    // Rows are 104 high and 114 apart, which leaves gaps of 10. The eleventh language lands at 500
    // - 10 * 114 = -640 with its lower edge at -692, inside the card's -760. A twelfth would reach
    // -806 and stick out, so a longer list needs a smaller step or scrolling.
    float y = 500;
    for (const LanguageEntry& language : kLanguages) {
        // Copied into a string, because the tap handler below keeps its own copy for as long as
        // the button lives.
        const std::string code = language.code;
        engine::RectTransform& entry = AddRect(panel, std::string("Language_") + code, {780, 104}, {0, y});
        AddPicture(entry.gameObject(), "UI/list_item", {0.92f, 0.94f, 0.98f, 1});
        entry.gameObject().AddComponent<engine::Button>().onClick.Add([ref = engine::RefTo(&screen), code] {
            if (ref) ref->OnClicked_Button(code);
        });
        auto& button = entry.gameObject().AddComponent<VTLLanguageButton>();
        button.languageCode = code;
        // The plain label colour comes first and the highlighted one second; the second is also
        // the colour of the check sign.
        button.colors = {kLabelOff, kLabelOn};
        button.textLanguageName =
            engine::RefTo(&AddFixedText(entry.gameObject(), "Label", {560, 90}, {-70, 0}, language.label, 44,
                                        kLabelOff, engine::TextAnchor::MiddleLeft));
        engine::GameObject& check = AddRect(entry.gameObject(), "CheckSign", {72, 72}, {320, 0}).gameObject();
        AddIcon(check, "UI/icon_check", {0, 0}, 72, kLabelOn);
        // Starts hidden for every language; the button gets a ref to it, so the mark can be shown
        // without a search by name.
        check.SetActive(false);
        button.checkSign = check.ref();
        // The screen's list follows the order of kLanguages, top row first.
        screen.languageButtons.push_back(engine::RefTo(&button));
        y -= 114;
    }
    // Added once the card exists, as the zoom curves refer to it.
    AddFades(root);
    KeepAboveBanner(root, BannerRoom::BANNER_HEIGHT);
    return screen;
}

template <class Handler>
std::function<void(engine::RectTransform&)> Call(VTLSettingController& settings, Handler handler) {
    // Holds a ref and not a bare reference, and tests it at the moment of the tap, so a tap does
    // nothing once the controller is gone. The member pointer is applied to the raw pointer that
    // get() returns.
    return [ref = engine::RefTo(&settings), handler](engine::RectTransform& button) {
        if (ref) (ref.get()->*handler)(button);
    };
}

VTLSettingController& AddSettingPanel(engine::GameObject& canvas) {
    engine::GameObject& root = AddPanel(canvas, "SettingPanel", {920, 1520});
    engine::GameObject& panel = *root.FindChild("Panel");
    auto& settings = root.AddComponent<VTLSettingController>();
    OneLineTitle(AddLocalizedText(panel, "Title", {700, 110}, {0, 660}, "txt-settings", 64, kInk));
    AddCloseButton(panel, Call(settings, &VTLSettingController::OnClicked_Back));

    const auto ref = engine::RefTo(&settings);
    // The three switch rows are 130 high and 150 apart, at 470, 320 and 170, and each reports to
    // its own handler.
    engine::Toggle& sound = AddSwitch(panel, "ToggleSound", 470, "UI/icon_sound", "txt-sound");
    sound.onValueChanged.Add([ref](bool value) {
        if (ref) ref->OnSoundChangedValue(value);
    });
    engine::Toggle& music = AddSwitch(panel, "ToggleMusic", 320, "UI/icon_music", "txt-music");
    music.onValueChanged.Add([ref](bool value) {
        if (ref) ref->OnMusicChangedValue(value);
    });
    engine::Toggle& vibration =
        AddSwitch(panel, "ToggleVibration", 170, "UI/icon_vibration", "txt-vibration");
    vibration.onValueChanged.Add([ref](bool value) {
        if (ref) ref->OnVibrationChangedValue(value);
    });
    // The controller gets the toggles as well as their events, so that it can reach the switches
    // themselves.
    settings.buttonSound = engine::RefTo(&sound);
    settings.buttonMusic = engine::RefTo(&music);
    settings.buttonVibration = engine::RefTo(&vibration);

    // The five buttons are 136 high and 156 apart. The last, at -634, ends at -702, which leaves
    // 58 above the card's lower edge at -760, too little for a sixth.
    constexpr Vector2 kWide{780, 136};
    AddLabelledButton(panel, "ButtonLanguage", "UI/button_blue", kWide, {0, -10}, "UI/icon_language",
                      "txt-language", Call(settings, &VTLSettingController::OnClicked_ShowSelectLanguage));
    AddLabelledButton(panel, "ButtonSupport", "UI/button_purple", kWide, {0, -166}, "UI/icon_mail",
                      "txt-support", Call(settings, &VTLSettingController::OnClicked_Support));
    AddLabelledButton(panel, "ButtonRate", "UI/button_orange", kWide, {0, -322}, "UI/icon_rate", "txt-rate",
                      Call(settings, &VTLSettingController::OnClicked_Rate));
    AddLabelledButton(panel, "ButtonUnlockAll", "UI/button_green", kWide, {0, -478}, "UI/icon_unlock",
                      "txt-unlock-all", Call(settings, &VTLSettingController::OnClicked_UnlockAllLevels));
    AddLabelledButton(panel, "ButtonResetProgress", "UI/button_red", kWide, {0, -634}, "UI/icon_restart",
                      "txt-reset-progress", Call(settings, &VTLSettingController::OnClicked_ResetProgress));
    AddFades(root);
    KeepAboveBanner(root, BannerRoom::BANNER_HEIGHT);
    return settings;
}

engine::GameObject& AddWaitingPanel(engine::GameObject& canvas, VTLHomeController& home) {
    engine::GameObject& root = AddStretched(canvas, "PanelWaitingFacebookLogin").gameObject();
    // The stretched dim picture lies under the card and covers the home buttons while the panel is
    // shown.
    AddPicture(root, "UI/overlay_dim", kDim).SetType(engine::Image::Type::Simple);
    // A dark card keeps the white text readable over the home screen's buttons.
    AddPicture(AddRect(root, "Card", {780, 640}, {0, -70}).gameObject(), "UI/panel", kCard, kCard)
        .raycastTarget = false;
    engine::GameObject& spinner = AddRect(root, "Spinner", {144, 144}, {0, 110}).gameObject();
    AddPicture(spinner, "UI/spinner", {1, 1, 1, 0.8f}).raycastTarget = false;
    auto spin = std::make_shared<engine::AnimatorClip>("Spin");
    // One full turn each second. The end angle of -360 looks the same as the start, so the loop
    // shows no jump.
    spin->AddCurve("", AnimatedProperty::LocalRotationZ, {{0, 0}, {1, -360}}).SetLoop(true);
    auto& animator = spinner.AddComponent<engine::Animator>();
    animator.AddState("Spin", spin);
    animator.SetDefaultState("Spin");
    AddLocalizedText(root, "Text", {700, 90}, {0, -50}, "txt-signing-in", 48, kWhite);
    const auto ref = engine::RefTo(&home);
    AddLabelledButton(root, "ButtonCancel", "UI/button_red", {460, 140}, {0, -230}, "UI/icon_close",
                      "txt-cancel", [ref](engine::RectTransform&) {
                          if (ref) ref->OnClicked_CancelLogin();
                      });
    // A cancel raised by the panel component itself ends in the same handler as the Cancel button,
    // so both ways out behave alike.
    root.AddComponent<LoginWaitingPanel>().onCancel = [ref] {
        if (ref) ref->OnClicked_CancelLogin();
    };
    // Hidden until a sign-in begins; the home controller holds a ref to this root.
    root.SetActive(false);
    return root;
}

void AddHomeButtons(engine::GameObject& canvas, VTLHomeController& home) {
    const auto ref = engine::RefTo(&home);
    // Binds a home controller method to a button in the way Call does for settings; the inner
    // lambda copies the ref and the method pointer, so it may outlive this function.
    const auto call = [ref](void (VTLHomeController::*handler)(engine::RectTransform&)) {
        return [ref, handler](engine::RectTransform& button) {
            if (ref) (ref.get()->*handler)(button);
        };
    };
    constexpr Vector2 kMain{620, 180};
    AddLabelledButton(canvas, "ButtonPlay", "UI/button_green", kMain, {0, -120}, "UI/icon_play", "txt-play",
                      call(&VTLHomeController::ClickStartPlay));
    AddLabelledButton(canvas, "ButtonSetting", "UI/button_blue", kMain, {0, -340}, "UI/icon_settings",
                      "txt-settings", call(&VTLHomeController::OnClicked_Setting));
    engine::RectTransform& signIn =
        AddLabelledButton(canvas, "ButtonFacebook", "UI/button_purple", {620, 150}, {0, -600},
                          "UI/icon_sign_in", "txt-sign-in", call(&VTLHomeController::OnClick_Fb_Login));
    // The button helper returns only the rectangle, so the component is fetched from its object
    // for the controller to keep.
    home.buttonFacebook = engine::RefTo(signIn.gameObject().GetComponent<engine::Button>());
    home.textFbLoginInfo = engine::RefTo(
        &AddLocalizedText(canvas, "TextFbLoginInfo", {860, 110}, {0, -740}, "txt-sign-in-note", 36, kInk));
    // The names must match those given above, since a missing child would be dereferenced as null.
    // It runs last because each object has to exist before it can be found.
    for (const char* name : {"ButtonPlay", "ButtonSetting", "ButtonFacebook", "TextFbLoginInfo"})
        KeepAboveBanner(*canvas.FindChild(name), BannerRoom::BANNER_HEIGHT / 2);
}

void BuildHome(engine::Engine& engine) {
    // Done before anything else here, so the shared objects exist by the time the controllers are
    // created.
    AddSharedServiceObjects(engine);
    engine::GameObject& canvas = engine::CreateCanvas(engine, "HomeCanvas");
    // Created first so that it lies behind everything added to the canvas later.
    AddPicture(AddStretched(canvas, "Backdrop").gameObject(), "UI/loading_background",
               {0.36f, 0.55f, 0.93f, 1})
        .SetType(engine::Image::Type::Simple);
    engine::GameObject& logo = AddRect(canvas, "Logo", {860, 440}, {0, 420}).gameObject();
    engine::Image& logoImage = AddPicture(logo, "UI/logo", {1, 1, 1, 0});
    logoImage.SetType(engine::Image::Type::Simple);
    logoImage.SetPreserveAspect(true);

    // The controller comes before the buttons and the waiting panel because their handlers take a
    // ref to it.
    auto& home = canvas.AddComponent<VTLHomeController>();
    AddHomeButtons(canvas, home);
    home.panelWaitingFacebookLogin = AddWaitingPanel(canvas, home).ref();
    VTLSettingController& settings = AddSettingPanel(canvas);
    // Built after the settings panel, and so drawn above it, since the language screen opens from
    // there.
    settings.selectLanguage = engine::RefTo(&AddLanguagePanel(canvas));
    // Both panels are switched off only after they are fully built and linked; the refs held by
    // the controllers are what brings them back.
    settings.selectLanguage->gameObject().SetActive(false);
    settings.gameObject().SetActive(false);
    home.settingController = engine::RefTo(&settings);
    // Headless runs and their tests tell from this line that the game got past the loading screen.
    engine::Log::Info("Home scene opened");
}

}  // namespace

void RegisterHomeScene(engine::Engine& engine) {
    // Only stores the builder under its name; the objects are made when the scene "Home" is
    // loaded.
    engine.scenes().Register("Home", BuildHome);
    RegisterRateSystemTemplate(engine);
}
