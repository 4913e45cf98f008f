// The ad layer's cost to the frame, with the house adverts from the local host on a 1080 x 1920
// picture drawn by the software renderer: a frame that draws the banner, the longest frame while an
// interstitial's creative downloads and decodes, and the frames from a show call to the advert on
// screen.
#include <algorithm>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/ads/AdMediation.h"
#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "tests/engine/ads/AdLayerTestBed.h"

namespace engine::ads {
namespace {

const std::string kTag = "default";

// One frame of the engine's own work, as the window's loop runs it.
double FrameMilliseconds(Application& app) {
    const auto start = std::chrono::steady_clock::now();
    app.engine().Frame(Application::kFixedStep);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Bed {
    Bed() : layer() { layer.app.ResizeOffscreen(1080, 1920); }
    test::AdLayerTestBed layer;
};

// The same frame, drawn again every time as when the game underneath changes, with the banner
// shown or hidden: the difference is the banner's cost.
void FrameWithBanner(benchmark::State& state, bool shown) {
    Bed bed;
    bed.layer.Configure();
    bed.layer.ads->LoadBanner(kTag, BannerSize::Smart);
    bed.layer.StepUntilEvent("available banner");
    bed.layer.ads->ShowBanner(kTag, BannerPosition::Bottom);
    if (!shown) bed.layer.ads->HideBanner(kTag);
    bed.layer.app.Step(3);
    for (auto _ : state) {
        bed.layer.app.renderer()->MarkDirty();
        bed.layer.app.engine().Frame(Application::kFixedStep);
    }
}

void BM_FrameWithTheBanner(benchmark::State& state) {
    FrameWithBanner(state, true);
    state.SetLabel("minus the frame without it: goal < 0.3 ms");
}
void BM_FrameWithoutTheBanner(benchmark::State& state) { FrameWithBanner(state, false); }
BENCHMARK(BM_FrameWithTheBanner)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutTheBanner)->Unit(benchmark::kMicrosecond);

void BM_LongestFrameWhileAnInterstitialLoads(benchmark::State& state) {
    Bed bed;
    bed.layer.Configure();
    double longest = 0;
    for (auto _ : state) {
        bed.layer.events.clear();
        bed.layer.ads->Load(kStaticInterstitialType, kTag);
        while (!bed.layer.Has("available static_interstitial")) {
            const double ms = FrameMilliseconds(bed.layer.app);
            longest = std::max(longest, ms);
            // The rest of the frame, as the window's loop waits for the next one.
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::max(0.0, 16.7 - ms)));
        }
        bed.layer.ads->Show(kStaticInterstitialType, kTag);
        bed.layer.app.Step();
        bed.layer.Tap("AdLayer/FullScreen/Close");
    }
    state.counters["longest_ms"] = longest;
    state.SetLabel("goal: longest frame < 16.7 ms");
}
BENCHMARK(BM_LongestFrameWhileAnInterstitialLoads)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FramesFromShowToScreen(benchmark::State& state) {
    Bed bed;
    bed.layer.Configure();
    int worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bed.layer.events.clear();
        bed.layer.ads->Load(kRewardedVideoType, kTag);
        bed.layer.StepUntilEvent("available rewarded_video_interstitial");
        state.ResumeTiming();
        bed.layer.ads->Show(kRewardedVideoType, kTag);
        int frames = 0;
        bool drawn = false;
        while (!drawn && frames < 10) {
            bed.layer.app.engine().Frame(Application::kFixedStep);
            ++frames;
            for (const DrawQuad& quad : bed.layer.app.ui().lastDrawList().quads)
                drawn =
                    drawn || (quad.texture && quad.texture->width() == 540 && quad.texture->height() == 960);
        }
        worst = std::max(worst, frames);
        state.PauseTiming();
        bed.layer.Tap("AdLayer/FullScreen/Close");
        bed.layer.app.Step(70);
        state.ResumeTiming();
    }
    state.counters["frames"] = worst;
    state.SetLabel("goal: on screen within 2 frames of the show call");
}
BENCHMARK(BM_FramesFromShowToScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace engine::ads
