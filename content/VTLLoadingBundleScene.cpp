// The loading screen: the soft blue backdrop with the game's logo above, the progress in large type
// over a rounded bar on a dim panel, the task line under it, and the developer log small and faint
// in a corner. Without the generated interface art every picture falls back to a plain colour.
#include "content/VTLLoadingBundleScene.h"

#include "content/BundlePlatform.h"
#include "content/VTLBundleManager.h"
#include "content/VTLServiceLoader.h"
#include "content/VTLServiceLoaderInBackground.h"
#include "core/CoreServices.h"
#include "core/PackagedSprites.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Vector2 kBarSize{760, 48};
constexpr float kBarY = -430;

// The packaged sprite, untinted, or the plain colour when it is not there.
engine::Image& AddPicture(engine::GameObject& object, const char* sprite, Color fallback,
                          engine::Image::Type type = engine::Image::Type::Simple) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(PackagedSprites::Load(object.engine(), sprite));
    image.SetColor(image.sprite() ? kWhite : fallback);
    image.SetType(type);
    image.raycastTarget = false;
    return image;
}

engine::Text& AddText(engine::GameObject& parent, const char* name, Vector2 size, Vector2 position,
                      float fontSize, Color color, engine::TextAnchor alignment) {
    engine::RectTransform& rect = engine::CreateUiObject(parent, name, size);
    rect.SetAnchoredPosition(position);
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetColor(color);
    return text;
}

void AddBackdrop(engine::GameObject& canvas) {
    engine::RectTransform& backdrop = engine::CreateUiObject(canvas, "Backdrop");
    engine::Stretch(backdrop);
    AddPicture(backdrop.gameObject(), "UI/loading_background", {0.36f, 0.55f, 0.93f, 1});
}

void AddLogo(engine::GameObject& canvas) {
    engine::RectTransform& logo = engine::CreateUiObject(canvas, "Logo", {860, 440});
    logo.SetAnchoredPosition({0, 360});
    if (PackagedSprites::Load(canvas.engine(), "UI/logo")) {
        AddPicture(logo.gameObject(), "UI/logo", kWhite).SetPreserveAspect(true);
        return;
    }
    engine::Text& title = AddText(logo.gameObject(), "Title", {860, 200}, {0, 0}, 120, kWhite,
                                  engine::TextAnchor::MiddleCenter);
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetText("Spotwell");
}

// The dim rounded panel that keeps white type readable on the bright backdrop.
void AddProgressPanel(engine::GameObject& canvas) {
    engine::RectTransform& panel = engine::CreateUiObject(canvas, "ProgressPanel", {900, 400});
    panel.SetAnchoredPosition({0, -420});
    AddPicture(panel.gameObject(), "UI/panel_dark", {0, 0, 0, 0.25f}, engine::Image::Type::Sliced)
        .SetColor({1, 1, 1, 0.55f});
}

engine::Slider& AddProgressBar(engine::GameObject& canvas) {
    engine::RectTransform& bar = engine::CreateUiObject(canvas, "Slider", kBarSize);
    bar.SetAnchoredPosition({0, kBarY});
    AddPicture(bar.gameObject(), "UI/slider_track", {1, 1, 1, 0.25f}, engine::Image::Type::Sliced);
    engine::RectTransform& area = engine::CreateUiObject(bar.gameObject(), "Fill Area");
    engine::Stretch(area);
    engine::RectTransform& fill = engine::CreateUiObject(area.gameObject(), "Fill");
    engine::Stretch(fill);
    AddPicture(fill.gameObject(), "UI/slider_fill", {0.98f, 0.76f, 0.25f, 1}, engine::Image::Type::Sliced);
    auto& slider = bar.gameObject().AddComponent<engine::Slider>();
    slider.SetFillRect(&fill);
    slider.SetInteractable(false);
    slider.SetValueWithoutNotify(0);
    return slider;
}

// Developer text: the loader finds and fills it either way, but it is drawn only with the debug setting on.
engine::Text& AddDebugLog(engine::GameObject& canvas) {
    engine::Text& debugLog = AddText(canvas, "TextDebugLog", {640, 360}, {0, 0}, 20, {1, 1, 1, 0.45f},
                                     engine::TextAnchor::LowerLeft);
    auto& rect = *debugLog.gameObject().GetComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({20, 20});
    engine::Settings& settings = CoreServices::Settings(canvas.engine());
    if (!settings.IsDefined(BundlePlatform::DEBUG_TEXT_SETTING)) BundlePlatform::DefineSettings(settings);
    debugLog.SetEnabled(settings.Get(BundlePlatform::DEBUG_TEXT_SETTING) == "on");
    return debugLog;
}

}  // namespace

void AddBundleLoaders(engine::Engine& engine) {
    engine::GameObject& canvas = engine::CreateCanvas(engine, "LoadingCanvas");
    AddBackdrop(canvas);
    AddLogo(canvas);
    AddProgressPanel(canvas);
    engine::Text& progress =
        AddText(canvas, "TextProgress", {760, 110}, {0, -330}, 76, kWhite, engine::TextAnchor::MiddleCenter);
    progress.SetFontStyle(engine::FontStyle::Bold);
    progress.SetText("0.00%");
    engine::Slider& slider = AddProgressBar(canvas);
    engine::Text& description = AddText(canvas, "TextDescription", {860, 70}, {0, -530}, 40, kWhite,
                                        engine::TextAnchor::MiddleCenter);
    description.SetText("Waiting for a connection...");
    description.gameObject().SetActive(false);
    AddDebugLog(canvas);

    // The loaders and the manager outlive this scene: later scenes read the bundles through them.
    engine::GameObject& loaders = engine.CreateObject("VTLBundleManager");
    auto& manager = loaders.AddComponent<VTLBundleManager>();
    auto& foreground = loaders.AddComponent<VTLServiceLoader>();
    foreground.textProgress = engine::RefTo(&progress);
    foreground.textDescription = engine::RefTo(&description);
    foreground.slider = engine::RefTo(&slider);
    auto& background = loaders.AddComponent<VTLServiceLoaderInBackground>();
    manager.serviceLoader = engine::RefTo(&foreground);
    manager.serviceLoaderInBackground = engine::RefTo(&background);
}
