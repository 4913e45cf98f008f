// The level screen as the engine's widgets draw it: the two pictures of level 1 from the built
// first bundle in zoomable scroll views, tap marks on them, a caption and an action bar. Each
// case steps the real frame (update, layout, draw) in the software renderer at 540 x 960 and
// 1080 x 1920 and reports the median and longest frame beside the floor of the same run: one
// opaque copy of a full-window picture, and the same copy blended.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "bench/engine_ui/BundlePictures.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PinchZoom.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// When error is not empty at least one texture is null, so Measure checks it before a scene uses
// either picture.
struct LevelPictures {
    TexturePtr top;
    TexturePtr bottom;
    std::string error;
};

// The pictures are decoded on the first call and shared by all later cases. Measure makes that
// call before its frames start, so decoding is not in their times.
const LevelPictures& Pictures() {
    static const LevelPictures pictures = [] {
        LevelPictures p;
        auto file = std::string(SPOTWELL_CONTENT_DIR) + "/packaged/AssetBundles/Android/firstload.hd";
        p.top = bench::LoadBundlePicture(file, "spot001a", p.error);
        // The second picture is tried only after the first has loaded, so error keeps the reason
        // of the first failure.
        if (p.top) p.bottom = bench::LoadBundlePicture(file, "spot001b", p.error);
        return p;
    }();
    return pictures;
}

// Takes its own copy because nth_element reorders the values. With an even count it gives the
// upper of the two middle values: of 300 frames, the one at index 150 in sorted order. An empty
// list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Counts the CPU time of all the process's threads together, so it can exceed the wall-clock time
// of the same span.
double ProcessCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The median of 300 copies of a full-window opaque picture into the software renderer's surface,
// with or without blending: the least any full frame can cost.
double FloorMilliseconds(int width, int height, bool blended) {
    // Each size and blend mode is measured once per process; later calls give the stored median,
    // so every case of a size is compared with the same floor.
    static std::map<std::tuple<int, int, bool>, double> measured;
    auto key = std::make_tuple(width, height, blended);
    if (auto it = measured.find(key); it != measured.end()) return it->second;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 120, 160, 200, 255));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    // The mode is set in both cases because a texture made from a surface with an alpha channel
    // starts out blended, which would spoil the opaque floor.
    SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    std::vector<double> times;
    for (int i = 0; i < 300; ++i) {
        auto start = Clock::now();
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        // SDL may only queue the copy, so the flush makes the drawing happen inside the timed
        // span.
        SDL_RenderFlush(renderer);
        times.push_back(Milliseconds(Clock::now() - start));
    }
    // The texture goes before its renderer, and the renderer before the target surface it draws
    // into.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(target);
    return measured[key] = Median(times);
}

// Gives the image back so that callers can add a sprite, children or components. Callers that pass
// a zero size stretch the box over its parent afterwards.
Image& Box(GameObject& parent, const char* name, Vector2 size, Vector2 at, Color color) {
    RectTransform& rect = CreateUiObject(parent, name, size);
    rect.SetAnchoredPosition(at);
    Image& image = rect.gameObject().AddComponent<Image>();
    image.SetColor(color);
    return image;
}

void Caption(GameObject& parent, const std::string& content, float size) {
    RectTransform& rect = Stretch(CreateUiObject(parent, "Text"));
    Text& text = rect.gameObject().AddComponent<Text>();
    text.SetText(content);
    text.fontSize = size;
    text.alignment = TextAnchor::MiddleCenter;
}

SpritePtr RingSprite() {
    constexpr int kSize = 96;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The centre of 96 pixels numbered from 0 is 47.5. Alpha is full at distance 38 and
            // falls to nothing 6 pixels to either side: distance 41 gives 1 - 3/6 = 0.5, stored as
            // 127. The soft edge means the marks have to be blended.
            float d = std::hypot(x - 47.5f, y - 47.5f);
            float a = std::clamp(1 - std::abs(d - 38) / 6, 0.0f, 1.0f);
            pixels[y * kSize + x] = SDL_MapRGBA(s->format, 40, 200, 60, static_cast<Uint8>(a * 255));
        }
    }
    return Sprite::FromTexture(std::make_shared<Texture>(s), "Ring");
}

// The marks are children of Content and not of the view, so they pan and zoom with the picture,
// while the view's mask cuts off what leaves the 1080 x 720 window.
void PictureView(GameObject& canvas, const char* name, float y, const TexturePtr& picture,
                 const SpritePtr& ring) {
    Image& view = Box(canvas, name, {1080, 720}, {0, y}, {0.1f, 0.1f, 0.1f, 1});
    view.gameObject().AddComponent<RectMask>();
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    Image& content = Box(view.gameObject(), "Content", {1080, 720}, {0, 0}, {1, 1, 1, 1});
    content.SetSprite(Sprite::FromTexture(picture, name));
    scroll.SetContent(content.rectTransform());
    view.gameObject().AddComponent<PinchZoom>().maxZoom = 4;
    Box(content.gameObject(), "Mark", {140, 140}, {-300, 120}, {1, 1, 1, 1}).SetSprite(ring);
    Box(content.gameObject(), "Mark", {140, 140}, {260, -180}, {1, 1, 1, 1}).SetSprite(ring);
}

// Prepare finds its objects by the names given here, so a renamed object must be renamed there
// too. Heights count from the centre of the 1920-high canvas: the top bar spans 800 to 960, the
// pictures 60 to 780 and -680 to 40, the action bar -960 to -760.
void BuildLevelScreen(Engine& engine) {
    const LevelPictures& pictures = Pictures();
    GameObject& canvas = CreateCanvas(engine);
    Stretch(*Box(canvas, "Background", {0, 0}, {0, 0}, {0.97f, 0.94f, 0.88f, 1}).rectTransform());
    Image& top = Box(canvas, "TopBar", {1080, 160}, {0, 880}, {0.25f, 0.2f, 0.4f, 1});
    Caption(top.gameObject(), "Level 1    0 / 5", 64);
    SpritePtr ring = RingSprite();
    PictureView(canvas, "PictureTop", 420, pictures.top, ring);
    PictureView(canvas, "PictureBottom", -320, pictures.bottom, ring);
    Image& bar = Box(canvas, "ActionBar", {1080, 200}, {0, -860}, {0.25f, 0.2f, 0.4f, 1});
    const char* actions[] = {"Hint", "Zoom", "Pause"};
    for (int i = 0; i < 3; ++i) {
        // Centres at -340, 0 and 340 leave gaps of 40 between buttons 300 wide.
        Image& button =
            Box(bar.gameObject(), actions[i], {300, 140}, {-340.0f + 340 * i, 0}, {0.98f, 0.62f, 0.2f, 1});
        Caption(button.gameObject(), actions[i], 54);
    }
    // The panel is a child of Dim, so one switch shows or hides both. They start hidden, and only
    // Case::Panel turns them on.
    Image& dim = Box(canvas, "Dim", {0, 0}, {0, 0}, {0, 0, 0, 0.6f});
    Stretch(*dim.rectTransform());
    Image& panel = Box(dim.gameObject(), "Panel", {820, 640}, {0, 0}, {0.98f, 0.96f, 0.9f, 1});
    Caption(panel.gameObject(), "Paused", 90);
    dim.gameObject().SetActive(false);
}

enum class Case { Still, Zoomed, Tapping, Fading, Panel, Flashing };

// Sets the screen up for the case and returns what one frame changes.
std::function<void(int)> Prepare(Application& app, Case c) {
    Engine& engine = app.engine();
    auto views = {engine.Find("PictureTop"), engine.Find("PictureBottom")};
    switch (c) {
        case Case::Still:
        case Case::Panel:
            // Dim is still inactive here and is reached through its parent.
            if (c == Case::Panel) engine.Find("Canvas")->FindChild("Dim")->SetActive(true);
            // Nothing on the screen changes in these two cases, so each frame must be marked dirty
            // or it would pass as an idle one without drawing.
            return [&app](int) { app.renderer()->MarkDirty(); };
        case Case::Zoomed: {
            std::vector<RectTransform*> contents;
            for (GameObject* view : views) {
                view->GetComponent<PinchZoom>()->ZoomIn({0.5f, 0.5f}, 2, 0);
                contents.push_back(view->FindChild("Content")->GetComponent<RectTransform>());
            }
            // The zoom gets two frames to take effect before the start positions are read, since
            // the panning swings around them.
            app.Step(2);
            std::vector<Vector2> start;
            for (RectTransform* content : contents) start.push_back(content->anchoredPosition());
            // Both lists are captured by value because they end with this call. The pointers in
            // them belong to the loaded scene, so the function may be used only while that scene
            // lives.
            return [contents, start](int frame) {
                // One swing takes about 126 frames (2 pi / 0.05), so 300 frames make a little over
                // two. The offset reaches 150 across and 75 upwards near frame 31, and frame 0
                // leaves the content in place.
                float offset = 150 * std::sin(frame * 0.05f);
                for (size_t i = 0; i < contents.size(); ++i)
                    contents[i]->SetAnchoredPosition(start[i] + Vector2{offset, offset / 2});
            };
        }
        case Case::Tapping: {
            GameObject* mark = engine.Find("PictureBottom")->FindChild("Content")->FindChild("Mark");
            // The mark is shown on even frames and hidden on odd ones, so it changes on each frame
            // after the first.
            return [mark](int frame) { mark->SetActive(frame % 2 == 0); };
        }
        case Case::Flashing: {
            auto* picture = engine.Find("PictureTop")->FindChild("Content")->GetComponent<Image>();
            return [picture](int frame) {
                // Green and blue climb from 0.5 at frame 0 to 1 at frame 59 and drop back at frame
                // 60. Alpha stays 1, so unlike Fading this case tints the picture without making
                // it translucent.
                float f = 0.5f + 0.5f * (frame % 60) / 59.0f;
                picture->SetColor({1, f, f, 1});
            };
        }
        case Case::Fading: {
            auto* picture = engine.Find("PictureTop")->FindChild("Content")->GetComponent<Image>();
            // Alpha climbs from 0.2 at frame 0 to 1 at frame 59, then starts over, so the picture
            // is translucent in 59 frames of each 60.
            return [picture](int frame) { picture->SetColor({1, 1, 1, 0.2f + 0.8f * (frame % 60) / 59.0f}); };
        }
    }
    // Each Case returns inside the switch; this covers the path after it, and a new Case without a
    // branch would end up here and change nothing.
    return [](int) {};
}

// The order matters: the pictures are checked before the scene is built from them, and the scene
// is loaded and stepped before Prepare looks up its objects.
void Measure(benchmark::State& state, Case c, int width, int height, bool windowed) {
    Log::SetEcho(false);
    if (!Pictures().error.empty()) return state.SkipWithError(Pictures().error.c_str());
    Application app({.headless = !windowed, .width = width, .height = height});
    if (!app.renderer()) return state.SkipWithError("no renderer");
    app.engine().scenes().Register("Level", BuildLevelScreen);
    app.engine().scenes().LoadScene("Level");
    app.Step(3);
    std::function<void(int)> change = Prepare(app, c);
    std::vector<double> frames;
    int frame = 0;
    // Read after the set-up, and again right after the loop, so that neither the loading nor the
    // floor's copies count. It does include the change made before each step.
    const double processStart = ProcessCpuMilliseconds();
    for (auto _ : state) {
        change(frame++);
        // The clock starts after the change, so the median and longest frame cover the step alone,
        // while the benchmark's own time covers both.
        auto start = Clock::now();
        app.Step();
        frames.push_back(Milliseconds(Clock::now() - start));
    }
    // In a window the driver's own threads draw too (Mesa's rasterisers): their share shows here.
    state.counters["process_cpu_ms"] = (ProcessCpuMilliseconds() - processStart) / std::max(frame, 1);
    std::string label = app.renderer()->software() ? "software" : "hardware";
    if (windowed) label += app.renderer()->keepsWindowFrame() ? ", kept frame" : ", drawn whole";
    state.SetLabel(label);
    const double floor = FloorMilliseconds(width, height, false);
    state.counters["median_ms"] = Median(frames);
    // Needs at least one frame, as the largest of an empty list cannot be read; the registrations
    // below ask for 300.
    state.counters["longest_ms"] = *std::max_element(frames.begin(), frames.end());
    state.counters["floor_ms"] = floor;
    state.counters["blended_floor_ms"] = FloorMilliseconds(width, height, true);
    // How many opaque full-window copies a typical frame costs: a median of 6 ms over a floor of 2
    // ms gives 3.
    state.counters["x_floor"] = Median(frames) / floor;
}

void LevelScreen(benchmark::State& state, Case c, int width, int height) {
    Measure(state, c, width, height, false);
}

// In a window, with the renderer the window gets (SDL_RENDER_DRIVER=software or opengl picks
// one), for choosing the windowed renderer. The label says whether the window keeps its frame
// (and so redraws only what changed) or draws every frame whole. The large window is the frame
// goal's size, and needs a screen that tall to be measured in full.
void LevelScreenWindow(benchmark::State& state, Case c) { Measure(state, c, 540, 960, true); }
void LevelScreenWindowLarge(benchmark::State& state, Case c) { Measure(state, c, 1080, 1920, true); }

void BM_FloorOpaqueCopy(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(FloorMilliseconds(w, h, false));
    state.counters["median_ms"] = FloorMilliseconds(w, h, false);
}

void BM_FloorBlendedCopy(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(FloorMilliseconds(w, h, true));
    state.counters["median_ms"] = FloorMilliseconds(w, h, true);
}

// One iteration already holds 300 copies, and a second would time only the lookup of the stored
// median. The figure to read is therefore median_ms, not the benchmark's time.
BENCHMARK(BM_FloorOpaqueCopy)->Args({540, 960})->Args({1080, 1920})->Iterations(1);
BENCHMARK(BM_FloorBlendedCopy)->Args({540, 960})->Args({1080, 1920})->Iterations(1);

// Registers one case at both sizes. 300 frames make five full cycles of the 60-frame fade and
// flash, so each alpha or tint counts equally in the median. The last line has no semicolon
// because the place of use supplies it.
#define SW_LEVEL_SCREEN(name, c)                                    \
    BENCHMARK_CAPTURE(LevelScreen, name##_540x960, c, 540, 960)     \
        ->Unit(benchmark::kMillisecond)                             \
        ->Iterations(300);                                          \
    BENCHMARK_CAPTURE(LevelScreen, name##_1080x1920, c, 1080, 1920) \
        ->Unit(benchmark::kMillisecond)                             \
        ->Iterations(300)

SW_LEVEL_SCREEN(Still, Case::Still);
SW_LEVEL_SCREEN(Zoomed3xPanned, Case::Zoomed);
SW_LEVEL_SCREEN(Tapping, Case::Tapping);
SW_LEVEL_SCREEN(Fading, Case::Fading);
SW_LEVEL_SCREEN(PanelOpen, Case::Panel);
SW_LEVEL_SCREEN(Flashing, Case::Flashing);
// The windowed cases are registered one by one, as only some of them run in a window and just one
// at the large size.
BENCHMARK_CAPTURE(LevelScreenWindow, Still_540x960, Case::Still)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(LevelScreenWindow, Tapping_540x960, Case::Tapping)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(LevelScreenWindow, Zoomed3xPanned_540x960, Case::Zoomed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(LevelScreenWindow, Fading_540x960, Case::Fading)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(LevelScreenWindowLarge, Zoomed3xPanned_1080x1920, Case::Zoomed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
}  // namespace engine
