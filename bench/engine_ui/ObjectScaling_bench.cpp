// How the frame grows with the number of interface objects: 100, 1,000 and 10,000 images (one in
// ten with a caption) on a 1080 x 1920 canvas, drawn with the software renderer at 540 x 960. An
// idle frame changes nothing, so it neither lays out nor builds a draw list ("lists" stays at the
// start's count); a moving frame moves one image, so every frame draws its area.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

void BuildObjects(Engine& engine, int count) {
    GameObject& canvas = CreateCanvas(engine);
    auto& background = CreateUiObject(canvas, "Background");
    Stretch(background);
    background.gameObject().AddComponent<Image>().SetColor({0.95f, 0.93f, 0.9f, 1});
    const int columns = count <= 100 ? 10 : count <= 1000 ? 32 : 100;
    const float cell = 1080.0f / columns;
    for (int i = 0; i < count; ++i) {
        RectTransform& rect = CreateUiObject(canvas, "Object", {cell * 0.8f, cell * 0.8f});
        rect.SetAnchoredPosition({-540 + cell * (i % columns + 0.5f), 940 - cell * (i / columns + 0.5f)});
        rect.gameObject().AddComponent<Image>().SetColor({0.3f + (i % 7) * 0.1f, 0.5f, 0.8f, 1});
        if (i % 10 != 0) continue;
        RectTransform& caption = Stretch(CreateUiObject(rect.gameObject(), "Text"));
        Text& text = caption.gameObject().AddComponent<Text>();
        text.SetText(std::to_string(i));
        text.SetFontSize(cell / 3);
        text.SetAlignment(TextAnchor::MiddleCenter);
    }
}

void Frames(benchmark::State& state, bool moving) {
    Log::SetEcho(false);
    const int count = static_cast<int>(state.range(0));
    Application app({.headless = true, .width = 540, .height = 960});
    app.engine().scenes().Register("Bench", [count](Engine& engine) { BuildObjects(engine, count); });
    app.engine().scenes().LoadScene("Bench");
    app.Step(3);
    GameObject* mover = app.engine().Find("Object");
    const float start = mover->transform().localPosition().x;
    float x = 0;
    for (auto _ : state) {
        if (moving) {
            x = x > 5 ? 0 : x + 1;
            mover->transform().SetLocalPosition(
                {start + x, mover->transform().localPosition().y, mover->transform().localPosition().z});
        }
        app.Step();
    }
    state.counters["drawn"] = static_cast<double>(app.renderer()->framesDrawn());
    state.counters["lists"] = static_cast<double>(app.ui().drawListsBuilt());
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_IdleFrame(benchmark::State& state) { Frames(state, false); }
void BM_OneObjectMoving(benchmark::State& state) { Frames(state, true); }

BENCHMARK(BM_IdleFrame)->Arg(100)->Arg(1000)->Arg(10000)->ArgName("objects")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneObjectMoving)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("objects")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
