// The ad layer's cost to the frame, with the house adverts from the local host on a 1080 x 1920
// picture drawn by the software renderer: a frame that draws the banner, the longest frame from an
// interstitial's load to its creative on screen (it is decoded when it shows), and the paced frames
// from a video's show call to its first frame on screen, beside the decode of its sheet alone.
#include <algorithm>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/ads/AdMediation.h"
#include "engine/app/Application.h"
#include "engine/bundle/PngDecoder.h"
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

// The rest of the frame, as the window's loop waits for the next one.
void WaitForNextFrame(double frameMilliseconds) {
    std::this_thread::sleep_for(
        std::chrono::duration<double, std::milli>(std::max(0.0, 16.7 - frameMilliseconds)));
}

// Whether the last frame drew a picture of that many pixels (a creative or one of its frames).
bool Drew(Application& app, float width, float height) {
    for (const DrawQuad& quad : app.ui().lastDrawList().quads)
        if (quad.texture && quad.srcWidth == width && quad.srcHeight == height) return true;
    return false;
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

void BM_LongestFrameFromAnInterstitialsLoadToTheScreen(benchmark::State& state) {
    Bed bed;
    bed.layer.Configure();
    double longest = 0;
    for (auto _ : state) {
        bed.layer.events.clear();
        bed.layer.ads->Load(kStaticInterstitialType, kTag);
        while (!bed.layer.Has("available static_interstitial")) {
            const double ms = FrameMilliseconds(bed.layer.app);
            longest = std::max(longest, ms);
            WaitForNextFrame(ms);
        }
        bed.layer.ads->Show(kStaticInterstitialType, kTag);
        for (int frame = 0; frame < 60 && !Drew(bed.layer.app, 1080, 1920); ++frame) {
            const double ms = FrameMilliseconds(bed.layer.app);
            longest = std::max(longest, ms);
            WaitForNextFrame(ms);
        }
        bed.layer.Tap("AdLayer/FullScreen/Close");
    }
    state.counters["longest_ms"] = longest;
    state.SetLabel("goal: longest frame < 16.7 ms");
}
BENCHMARK(BM_LongestFrameFromAnInterstitialsLoadToTheScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

// Paced frames, as in a window, from the show call to the video's first frame drawn; the floor is
// the decode of its sheet alone, which runs on a worker meanwhile.
void BM_FramesFromShowToScreen(benchmark::State& state) {
    Bed bed;
    bed.layer.Configure();
    int worst = 0;
    double longest = 0;
    double decodeFloor = 0;
    const engine::test::Bytes sheet = engine::test::ReadBytes(std::filesystem::path(SPOTWELL_CONTENT_DIR) /
                                                              "host" / "ads" / "video-spot-all.png");
    for (auto _ : state) {
        state.PauseTiming();
        bed.layer.events.clear();
        bed.layer.ads->Load(kRewardedVideoType, kTag);
        bed.layer.StepUntilEvent("available rewarded_video_interstitial");
        state.ResumeTiming();
        bed.layer.ads->Show(kRewardedVideoType, kTag);
        int frames = 0;
        while (!Drew(bed.layer.app, 540, 960) && frames < 60) {
            const double ms = FrameMilliseconds(bed.layer.app);
            longest = std::max(longest, ms);
            ++frames;
            WaitForNextFrame(ms);
        }
        worst = std::max(worst, frames);
        state.PauseTiming();
        bed.layer.Tap("AdLayer/FullScreen/Close");
        bed.layer.app.Step(70);
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        benchmark::DoNotOptimize(DecodePng(sheet, error, kLargestImageSide, PixelOrder::Argb32));
        decodeFloor = std::max(
            decodeFloor,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.ResumeTiming();
    }
    state.counters["frames"] = worst;
    state.counters["longest_ms"] = longest;
    state.counters["floor_decode_ms"] = decodeFloor;
    state.SetLabel("goal: longest frame < 16.7 ms; frames to the screen beside the decode floor");
}
BENCHMARK(BM_FramesFromShowToScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace engine::ads
