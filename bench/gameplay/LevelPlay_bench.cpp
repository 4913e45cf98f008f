// Level play's costs in the software renderer: a drawn frame of level 1 (two pictures, five spots,
// indicators, action bar) at two sizes, also zoomed to 3 and panned, beside a plain full-window
// texture copy of the same size; a level start's longest frame beside a picture's decode, and the
// copies of its pictures that it holds; a
// tap's hit test with its mark; the idle level screen, which draws nothing; and the level grid: a
// scrolling frame over the 60 levels and over 10,000 synthetic records, and the grid's opening from
// the scene switch to its first drawn frame with thumbnails. Each prints its goal.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/gameplay/GamePlaySceneBed.h"
#include "bench/gameplay/HeapCount.h"
#include "content/DoneTaskInfo.h"
#include "content/VTLBundleManager.h"
#include "content/VTLServiceLoader.h"
#include "core/CoreServices.h"
#include "core/VTLGameData.h"
#include "engine/app/Application.h"
#include "engine/bundle/ContentBundle.h"
#include "engine/bundle/PngDecoder.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "gameplay/Scale.h"
#include "gameplay/VTLDifferentSpot.h"
#include "gameplay/VTLGamePlayController.h"
#include "gameplay/VTLGamePlayManager.h"
#include "gameplay/VTLRayCast.h"
#include "screens/VTLBasicGridAdapter.h"
#include "screens/VTLLevelSelectController.h"
#include "tests/TempFolder.h"

namespace {

// The "GamePlay" scene on the generated tables and first bundle, in a window of `width` x `height`.
class LevelPlayBed {
  public:
    LevelPlayBed(int width, int height) : app({.headless = true, .width = width, .height = height}) {
        engine::Log::SetEcho(false);
        engine::Engine& engine = app.engine();
        // The game's own stores: its data folder and preferences, and the background writer that
        // takes their durable writes off the main thread.
        engine::LaunchOptions options;
        options.dataDir = (folder / "data").string();
        CoreServices::InstallForLaunch(engine, options);
        gameplaybench::OpenGamePlayScene(app);
    }
    VTLGamePlayManager& manager() { return *app.engine().FindObjectOfType<VTLGamePlayManager>(); }
    engine::Vector2 ScreenOf(engine::GameObject& object) {
        const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
        return app.camera().WorldToScreenPoint(engine::Vector3((corners[0] + corners[2]) * 0.5f)).XY();
    }
    engine::GameObject& FirstCellButton() {
        return *app.engine().Find("Canvas")->FindChild(
            "PanelLevelSelect/GridPlay/Content/Cell/ItemImageGroup/Button");
    }
    void StartLevelOne() {
        const engine::Vector2 cell = ScreenOf(FirstCellButton());
        app.injector().Press(cell);
        app.Step();
        app.injector().Release(cell);
        app.Step(3);
    }
    long drawn() { return app.renderer()->framesDrawn(); }

    // Before the application, so that it outlives the game's last writes.
    testsupport::TempFolder folder{"spotwell-bench"};
    engine::Application app;
};

// Unzoomed, the found-differences indicator moves by a unit every frame, so that every frame is
// drawn; zoomed, both copies pan together every frame, as a drag on one of them pans both, so that
// every frame draws both enlarged pictures anew.
void PlayFrames(benchmark::State& state, int width, int height, bool zoomed, double goalMs) {
    LevelPlayBed bed(width, height);
    bed.StartLevelOne();
    Scale& scale = *bed.manager().gamePlayController->scale;
    if (zoomed) {
        scale.ForceZoom();
        bed.app.Step(90);
        scale.topContent->transform().SetLocalPosition(scale.topContent->transform().localPosition() +
                                                       engine::Vector3{200, 0, 0});
        scale.bottomScroll->content()->transform().SetLocalPosition(
            scale.bottomScroll->content()->transform().localPosition() + engine::Vector3{200, 0, 0});
        bed.app.Step(2);
    }
    engine::Transform& indicator =
        bed.app.engine().Find("Canvas")->FindChild("PanelActions/StarDifferences")->transform();
    engine::Transform& top = scale.topContent->transform();
    engine::Transform& bottom = scale.bottomScroll->content()->transform();
    const long before = bed.drawn();
    const long quadsBefore = bed.app.renderer()->quadsDrawn();
    float nudge = 1;
    for (auto _ : state) {
        if (zoomed) {
            top.SetLocalPosition(top.localPosition() + engine::Vector3{40 * nudge, 0, 0});
            bottom.SetLocalPosition(bottom.localPosition() + engine::Vector3{40 * nudge, 0, 0});
        } else {
            indicator.SetLocalPosition(indicator.localPosition() + engine::Vector3{nudge, 0, 0});
        }
        nudge = -nudge;
        bed.app.Step();
    }
    state.counters["drawn_share"] =
        static_cast<double>(bed.drawn() - before) / static_cast<double>(state.iterations());
    state.counters["quads_per_frame"] = static_cast<double>(bed.app.renderer()->quadsDrawn() - quadsBefore) /
                                        static_cast<double>(state.iterations());
    state.counters["goal_ms"] = goalMs;
}

// The floor beside the frame: one full-window texture copy into the same software renderer.
void PlainCopy(benchmark::State& state, int width, int height) {
    auto renderer = engine::Renderer::Offscreen(width, height);
    engine::TexturePtr texture = engine::Texture::Solid(width, height, {0.6f, 0.7f, 0.9f, 1});
    engine::DrawList list;
    engine::DrawQuad quad;
    quad.texture = texture;
    quad.srcWidth = static_cast<float>(width);
    quad.srcHeight = static_cast<float>(height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    quad.corners = {engine::Vector2{0, 0}, {w, 0}, {w, h}, {0, h}};
    list.quads.push_back(quad);
    float shade = 0;
    for (auto _ : state) {
        shade = shade > 0.5f ? 0 : shade + 0.01f;
        list.clearColor = {shade, 0, 0, 1};
        renderer->Render(list);
    }
}

void BM_LevelPlayFrame540x960(benchmark::State& state) { PlayFrames(state, 540, 960, false, 4); }
void BM_LevelPlayFrame1080x1920(benchmark::State& state) { PlayFrames(state, 1080, 1920, false, 10); }
void BM_LevelPlayZoomedFrame540x960(benchmark::State& state) { PlayFrames(state, 540, 960, true, 2); }
void BM_LevelPlayZoomedFrame1080x1920(benchmark::State& state) { PlayFrames(state, 1080, 1920, true, 6); }
void BM_PlainTextureCopy540x960(benchmark::State& state) { PlainCopy(state, 540, 960); }
void BM_PlainTextureCopy1080x1920(benchmark::State& state) { PlainCopy(state, 1080, 1920); }

// One frame as the game's loop runs it, timed on the main thread; the rest of its 1/60 s is slept,
// so that the decoding worker gets the time it would get on screen. `ended` is when its work ended.
double TimedFrameMs(engine::Application& app, std::chrono::steady_clock::time_point* ended = nullptr) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    app.engine().Frame(engine::Application::kFixedStep);
    const auto end = Clock::now();
    if (ended) *ended = end;
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Level 1 started from its cell at 1080 x 1920 in the game's set-up (its saves on the background
// writer): each iteration's time is the longest frame from the release on the cell to the first
// frame that draws the level playing with both pictures; the counters give the median and the
// worst of them (the first start of a run pays for first use), and the time from the tap to that
// frame's end. The floor beside them is one of its pictures decoded on the main thread, as every
// start paid twice before (the two decode side by side now). The way back to the grid between
// two starts is not timed.
void BM_LevelStartLongestFrame1080x1920(benchmark::State& state) {
    LevelPlayBed bed(1080, 1920);
    VTLGamePlayController& controller = *bed.manager().gamePlayController;
    const engine::Vector2 cell = bed.ScreenOf(bed.FirstCellButton());
    const long mainThreadDecodes = engine::BundlePictureDecodesOnThisThread();
    double frames = 0;
    std::vector<double> longestFrames, tapToPictures;
    for (auto _ : state) {
        bed.app.injector().Press(cell);
        bed.app.Step();
        bed.app.injector().Release(cell);
        const auto tapped = std::chrono::steady_clock::now();
        auto shown = tapped;
        double longest = 0;
        int frame = 0;
        do {
            longest = std::max(longest, TimedFrameMs(bed.app, &shown));
            ++frame;
        } while (controller.waitingForPictures() && frame < 60);
        frames += frame;
        longestFrames.push_back(longest);
        tapToPictures.push_back(std::chrono::duration<double, std::milli>(shown - tapped).count());
        state.SetIterationTime(longest / 1000.0);
        bed.app.injector().KeyPress(engine::KeyCode::Back);
        bed.app.Step(2);
    }
    const long mainThreadDecodesAfter = engine::BundlePictureDecodesOnThisThread();
    const auto bundle = VTLBundleManager::manager->serviceLoader->GetGameImagesBundle();
    const std::string picture = *VTLGameData::instance->selectedModel->imgName + "b";
    const auto decodeStart = std::chrono::steady_clock::now();
    constexpr int kDecodes = 5;
    for (int i = 0; i < kDecodes; ++i)
        benchmark::DoNotOptimize(bundle->LoadSprite(picture, engine::PixelOrder::Argb32));
    state.counters["floor_decode_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - decodeStart).count() /
        kDecodes;
    std::sort(longestFrames.begin(), longestFrames.end());
    state.counters["median_longest_ms"] = longestFrames[longestFrames.size() / 2];
    state.counters["worst_longest_ms"] = longestFrames.back();
    std::sort(tapToPictures.begin(), tapToPictures.end());
    state.counters["median_tap_to_pictures_ms"] = tapToPictures[tapToPictures.size() / 2];
    state.counters["worst_tap_to_pictures_ms"] = tapToPictures.back();
    state.counters["frames_to_play"] = frames / static_cast<double>(state.iterations());
    state.counters["main_thread_decodes"] = static_cast<double>(mainThreadDecodesAfter - mainThreadDecodes);
    state.counters["goal_ms"] = 16.7;
}

struct HeapGrowth {
    double peak = 0;
    double held = 0;
};

// The heap that one fresh start of level 1 takes at its peak, and keeps once it plays and has been
// drawn; without its pictures when `pictures` is false (the bundle is taken away first).
HeapGrowth LevelStartGrowth(bool pictures) {
    LevelPlayBed bed(1080, 1920);
    VTLGamePlayController& controller = *bed.manager().gamePlayController;
    if (!pictures)
        VTLBundleManager::manager->serviceLoader->doneTaskList[VTLServiceLoader::GAME_FIRST_LOAD_IMAGES]
            ->bundle = nullptr;
    const engine::Vector2 cell = bed.ScreenOf(bed.FirstCellButton());
    bed.app.Step(2);
    const double before = static_cast<double>(heapcount::Live());
    heapcount::ResetPeak();
    bed.app.injector().Press(cell);
    bed.app.Step();
    bed.app.injector().Release(cell);
    bed.app.Step();
    for (int frame = 0; frame < 60 && controller.waitingForPictures(); ++frame) bed.app.Step();
    bed.app.Step();
    return {static_cast<double>(heapcount::Peak()) - before, static_cast<double>(heapcount::Live()) - before};
}

// What a fresh start of level 1 takes for its two 1080 x 720 pictures, in copies of a picture
// (3.1 MB): the same start without pictures is the floor taken off. A decoded copy that the
// texture draws from plus the renderer's texture make 2 per picture.
void BM_LevelStartPictureCopies(benchmark::State& state) {
    for (auto _ : state) {
        const HeapGrowth with = LevelStartGrowth(true);
        const HeapGrowth without = LevelStartGrowth(false);
        const double picture = 1080.0 * 720 * 4;
        state.counters["peak_copies_per_picture"] = (with.peak - without.held) / picture / 2;
        state.counters["held_copies_per_picture"] = (with.held - without.held) / picture / 2;
        state.counters["floor_peak_mb"] = without.peak / 1e6;
        state.counters["floor_held_mb"] = without.held / 1e6;
        state.counters["goal_copies"] = 2;
    }
}

// The hit test of a tap on a found difference and its already-found mark; the marks are cleared
// between batches outside the timing.
void BM_TapHitTestAndMark(benchmark::State& state) {
    LevelPlayBed bed(540, 960);
    bed.StartLevelOne();
    VTLGamePlayController& controller = *bed.manager().gamePlayController;
    engine::GameObject& spotObject = *controller.spotListBottom->front();
    auto* spot = spotObject.GetComponent<VTLDifferentSpot>();
    spot->FoundTheSpot();
    bed.app.injector().Move(bed.app.camera().WorldToScreenPoint(spotObject.transform().position()).XY());
    bed.app.Step();
    VTLRayCast& rayCast = *bed.manager().rayCast;
    const engine::Vector3 at = spotObject.transform().position();
    int batch = 0;
    for (auto _ : state) {
        rayCast.DetectClick({at.x, at.y, 5});
        if (++batch == 200) {
            state.PauseTiming();
            bed.app.Step(70);
            batch = 0;
            state.ResumeTiming();
        }
    }
    state.counters["goal_ms"] = 0.1;
}

// Level 1 on screen with nothing moving: frames run but draw nothing.
void BM_IdleLevelScreen(benchmark::State& state) {
    LevelPlayBed bed(540, 960);
    bed.StartLevelOne();
    bed.app.Step(60);
    const long before = bed.drawn();
    for (auto _ : state) bed.app.Step();
    state.counters["frames_drawn"] = static_cast<double>(bed.drawn() - before);
    state.counters["goal_drawn"] = 0;
}

// The level grid scrolled a fixed distance every frame, so that a new row comes into view every few
// frames whatever the number of records; at the far end it turns back. With `records` above the 60
// levels, the grid holds that many copies of the real records, numbered on.
void GridScrollFrames(benchmark::State& state, size_t records) {
    LevelPlayBed bed(540, 960);
    VTLLevelSelectController& selection = *bed.app.engine().FindObjectOfType<VTLLevelSelectController>();
    VTLBasicGridAdapter& grid = *selection.gridAdapter;
    const VTLLevelModelList& levels = *selection.gameData->levelModels;
    if (records > levels.size()) {
        VTLLevelModelList synthetic;
        for (size_t i = 0; i < records; ++i) {
            auto record = std::make_shared<VTLLevelModel>(*levels[i % levels.size()]);
            record->level = static_cast<int>(i + 1);
            synthetic.push_back(record);
        }
        grid.SetItems(synthetic);
    }
    bed.app.Step(2);
    engine::RectTransform& content = *grid.scrollRect()->content();
    const float end = content.size().y - grid.scrollRect()->viewport()->size().y;
    const long before = bed.drawn();
    float y = 0, step = 37;
    for (auto _ : state) {
        if (y + step > end || y + step < 0) step = -step;
        y += step;
        content.SetAnchoredPosition({content.anchoredPosition().x, y});
        bed.app.Step();
    }
    state.counters["records"] = static_cast<double>(grid.Data.Count());
    state.counters["cells_made"] = grid.createdCellCount();
    state.counters["drawn_share"] =
        static_cast<double>(bed.drawn() - before) / static_cast<double>(state.iterations());
    state.counters["goal_ms"] = 4;
}

void BM_LevelGridScrollFrame60Levels(benchmark::State& state) { GridScrollFrames(state, 60); }
void BM_LevelGridScrollFrame10000Records(benchmark::State& state) { GridScrollFrames(state, 10000); }

// From the switch into "GamePlay" to its first drawn frame in which the first cell shows its
// thumbnail. The packaged sprites stay cached between runs, as they do between two openings in a
// game.
void BM_LevelGridOpen(benchmark::State& state) {
    LevelPlayBed bed(540, 960);
    long extraFrames = 0;
    for (auto _ : state) {
        bed.app.engine().scenes().LoadScene("GamePlay");
        for (int frame = 0; frame < 10; ++frame) {
            const long before = bed.drawn();
            bed.app.Step();
            engine::GameObject* picture = bed.app.engine().Find("Canvas")
                                              ? bed.app.engine().Find("Canvas")->FindChild(
                                                    "PanelLevelSelect/GridPlay/Content/Cell/ItemImageGroup/"
                                                    "ItemMask/ItemImage")
                                              : nullptr;
            const auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
            if (bed.drawn() > before && image && image->sprite()) break;
            ++extraFrames;
        }
    }
    state.counters["frames_after_first"] =
        static_cast<double>(extraFrames) / static_cast<double>(state.iterations());
    state.counters["goal_ms"] = 50;
}

BENCHMARK(BM_LevelPlayFrame540x960)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTextureCopy540x960)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelPlayZoomedFrame540x960)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelPlayFrame1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTextureCopy1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelPlayZoomedFrame1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelStartLongestFrame1080x1920)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelStartPictureCopies)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TapHitTestAndMark)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleLevelScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelGridScrollFrame60Levels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelGridScrollFrame10000Records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelGridOpen)->Unit(benchmark::kMillisecond);

}  // namespace
