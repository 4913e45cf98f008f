// A calm loading screen: a dark backdrop, the progress in large type over a rounded bar, the task
// line under it, and the developer log small and faint in a corner.
#include "content/VTLLoadingBundleScene.h"

#include "content/VTLBundleManager.h"
#include "content/VTLServiceLoader.h"
#include "content/VTLServiceLoaderInBackground.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::Color;
using engine::Vector2;

engine::Text& AddText(engine::GameObject& parent, const char* name, Vector2 size, Vector2 position, float fontSize,
                      Color color, engine::TextAnchor alignment) {
    engine::RectTransform& rect = engine::CreateUiObject(parent, name, size);
    rect.SetAnchoredPosition(position);
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.SetColor(color);
    return text;
}

engine::Slider& AddProgressBar(engine::GameObject& parent) {
    engine::RectTransform& bar = engine::CreateUiObject(parent, "Slider", {720, 28});
    bar.SetAnchoredPosition({0, -40});
    bar.gameObject().AddComponent<engine::Image>().SetColor({1, 1, 1, 0.15f});
    engine::RectTransform& area = engine::CreateUiObject(bar.gameObject(), "Fill Area");
    engine::Stretch(area);
    engine::RectTransform& fill = engine::CreateUiObject(area.gameObject(), "Fill");
    engine::Stretch(fill);
    fill.gameObject().AddComponent<engine::Image>().SetColor({0.98f, 0.76f, 0.25f, 1});
    auto& slider = bar.gameObject().AddComponent<engine::Slider>();
    slider.SetFillRect(&fill);
    slider.SetInteractable(false);
    slider.SetValueWithoutNotify(0);
    return slider;
}

}  // namespace

void AddBundleLoaders(engine::Engine& engine) {
    engine::GameObject& canvas = engine::CreateCanvas(engine, "LoadingCanvas");
    engine::RectTransform& backdrop = engine::CreateUiObject(canvas, "Backdrop");
    engine::Stretch(backdrop);
    backdrop.gameObject().AddComponent<engine::Image>().SetColor({0.09f, 0.11f, 0.17f, 1});

    engine::Text& title = AddText(canvas, "Title", {900, 120}, {0, 160}, 84, {1, 1, 1, 1}, engine::TextAnchor::MiddleCenter);
    title.fontStyle = engine::FontStyle::Bold;
    title.SetText("Spotwell");
    engine::Text& progress =
        AddText(canvas, "TextProgress", {720, 80}, {0, 30}, 56, {1, 1, 1, 1}, engine::TextAnchor::MiddleCenter);
    progress.SetText("0.00%");
    engine::Slider& slider = AddProgressBar(canvas);
    engine::Text& description = AddText(canvas, "TextDescription", {900, 60}, {0, -110}, 34, {0.8f, 0.84f, 0.92f, 1},
                                         engine::TextAnchor::MiddleCenter);
    description.SetText("Waiting for a connection to download the pictures...");
    description.gameObject().SetActive(false);
    engine::Text& debugLog = AddText(canvas, "TextDebugLog", {600, 300}, {0, 0}, 18, {1, 1, 1, 0.35f},
                                     engine::TextAnchor::LowerLeft);
    auto& debugRect = *debugLog.gameObject().GetComponent<engine::RectTransform>();
    debugRect.SetAnchors({0, 0}, {0, 0});
    debugRect.SetPivot({0, 0});
    debugRect.SetAnchoredPosition({16, 16});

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

void RegisterPlaceholderHomeScene(engine::Engine& engine) {
    if (engine.scenes().Has("Home")) return;
    engine.scenes().Register("Home", [](engine::Engine& built) {
        engine::GameObject& canvas = engine::CreateCanvas(built, "HomeCanvas");
        engine::RectTransform& backdrop = engine::CreateUiObject(canvas, "Backdrop");
        engine::Stretch(backdrop);
        backdrop.gameObject().AddComponent<engine::Image>().SetColor({0.09f, 0.11f, 0.17f, 1});
        AddText(canvas, "Title", {900, 120}, {0, 0}, 84, {1, 1, 1, 1}, engine::TextAnchor::MiddleCenter).SetText("Home");
        // Headless runs and their tests tell from this line that the game got past the loading screen.
        engine::Log::Info("Home scene opened");
    });
}
