// One frame (update, layout, draw) of an interface of 200 images and 100 texts on a 1080 x 1920
// canvas, drawn with the software renderer into 540 x 960 and 1080 x 1920 pictures; and an idle
// frame, whose picture has not changed.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

void BuildScene(Engine& engine) {
    GameObject& canvas = CreateCanvas(engine);
    auto& background = CreateUiObject(canvas, "Background");
    Stretch(background);
    background.gameObject().AddComponent<Image>().SetColor({0.95f, 0.93f, 0.9f, 1});
    TexturePtr art = Texture::Solid(256, 256, {1, 1, 1, 1});
    SpritePtr sprite = Sprite::FromTexture(art, "Art");
    for (int i = 0; i < 200; ++i) {
        RectTransform& rect = CreateUiObject(canvas, "Image", {120, 120});
        rect.SetAnchoredPosition({-480.0f + (i % 10) * 106, -900.0f + (i / 10) * 90});
        Image& image = rect.gameObject().AddComponent<Image>();
        image.SetSprite(sprite);
        image.SetColor({0.3f + (i % 7) * 0.1f, 0.5f, 0.8f, 0.9f});
    }
    for (int i = 0; i < 100; ++i) {
        RectTransform& rect = CreateUiObject(canvas, "Text", {200, 60});
        rect.SetAnchoredPosition({-440.0f + (i % 5) * 220, -900.0f + (i / 5) * 90});
        Text& text = rect.gameObject().AddComponent<Text>();
        text.SetText("Level " + std::to_string(i + 1));
        text.fontSize = 40;
        text.alignment = TextAnchor::MiddleCenter;
    }
}

// Every frame moves one image a little, so every frame is drawn.
void MovingFrame(benchmark::State& state, int width, int height) {
    Log::SetEcho(false);
    Application app({.headless = true, .width = width, .height = height});
    app.engine().scenes().Register("Bench", BuildScene);
    app.engine().scenes().LoadScene("Bench");
    app.Step(3);
    GameObject* mover = app.engine().Find("Image");
    float x = 0;
    for (auto _ : state) {
        x = x > 100 ? 0 : x + 1;
        mover->transform().localPosition.x = x;
        app.Step();
    }
    state.counters["drawn"] = static_cast<double>(app.renderer()->framesDrawn());
}

void BM_InterfaceFrame540x960(benchmark::State& state) { MovingFrame(state, 540, 960); }
void BM_InterfaceFrame1080x1920(benchmark::State& state) { MovingFrame(state, 1080, 1920); }

void BM_IdleFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Application app({.headless = true, .width = 540, .height = 960});
    app.engine().scenes().Register("Bench", BuildScene);
    app.engine().scenes().LoadScene("Bench");
    app.Step(3);
    for (auto _ : state) app.Step();
    // Share of one core at 60 frames per second: frame seconds x 60.
    state.counters["drawn"] = static_cast<double>(app.renderer()->framesDrawn());
}

BENCHMARK(BM_InterfaceFrame540x960)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InterfaceFrame1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
