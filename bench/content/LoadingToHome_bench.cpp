// The start-up's bundle road in a headless application running the real loading scene: how long
// "Home" takes to open after the one-second wait when the first bundle is cached, the longest
// frame while a 20 MB first bundle downloads from the local asset host, and that download's speed
// inside the game's paced frames until it is stored, beside its floor (the same bytes over bare
// loopback TLS).
#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <openssl/bio.h>
#include <openssl/ssl.h>

#include "app/GameStartUp.h"
#include "app/HomeScene.h"
#include "app/LoadingScene.h"
#include "content/BundlePlatform.h"
#include "content/VTLBundleManager.h"
#include "content/VTLLoadingBundleScene.h"
#include "content/VTLNormalHostingLoader.h"
#include "content/VTLServiceLoader.h"
#include "engine/app/Application.h"
#include "engine/bundle/BundleService.h"
#include "engine/core/Log.h"
#include "tests/engine/bundle/BundleFixtures.h"
#include "tests/engine/net/HostProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace test = engine::test;

constexpr const char* kFirstBundle = "uploads/assetbundles/android/version1.0.1/firstload.hd";
constexpr const char* kSecondBundle = "uploads/assetbundles/android/version1.0.1/images.hd";

// The game's start: its stores in `dataFolder`, the loading scene and a Home scene.
struct Game {
    Game(const std::filesystem::path& dataFolder, const std::string& host, const std::string& caFile,
         const std::string& network) {
        engine::LaunchOptions options;
        options.dataDir = dataFolder.string();
        options.settings = {
            {"asset-host", host}, {"api-host", host}, {"ca-file", caFile}, {"network", network}};
        InstallGameForLaunch(app.engine(), options);
        RegisterLoadingScene(app.engine());
        RegisterHomeScene(app.engine());
        app.engine().scenes().LoadScene("Loading");
    }

    bool AtHome() { return app.engine().scenes().activeSceneName() == "Home"; }
    // The foreground loader has made its hosting loader once its one-second wait is over.
    bool WaitIsOver() {
        VTLBundleManager* manager = VTLBundleManager::manager.get();
        return manager && manager->serviceLoader && manager->serviceLoader->loader;
    }

    engine::Application app{{.headless = true}};
};

void BM_CachedFirstBundleToHome(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const test::Bytes firstload =
        test::ReadBytes(std::filesystem::path(SPOTWELL_CONTENT_DIR) / "host" / kFirstBundle);
    for (auto _ : state) {
        test::TempFolder temp;
        Game game(temp.Path(), "127.0.0.1:9", "", "offline");
        BundlePlatform::Bundles(game.app.engine())
            .cache()
            .Store(VTLNormalHostingLoader::Get_BUNDLE_URL_FIRST_LOAD(), engine::VersionKey::FromText("1"),
                   firstload);
        Clock::time_point waitEnded;
        for (int frame = 0; frame < 120 && !game.WaitIsOver(); ++frame) {
            waitEnded = Clock::now();
            game.app.Step();
        }
        for (int frame = 0; frame < 600 && !game.AtHome(); ++frame) game.app.Step();
        const auto elapsed = std::chrono::duration<double>(Clock::now() - waitEnded).count();
        if (!game.AtHome()) return state.SkipWithError("Home did not open");
        state.SetIterationTime(elapsed);
    }
}
BENCHMARK(BM_CachedFirstBundleToHome)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Random bytes do not compress, so they stand in for photographs' PNG data.
test::Bytes TwentyMegabyteBundle() {
    std::mt19937 random(11);
    test::Bytes noise(10u << 20);
    for (auto& byte : noise) byte = static_cast<uint8_t>(random());
    return test::MakeZip({
        {"manifest.json", test::ToBytes(R"({"format":"spotwell-bundle","version":1,"assets":[)"
                                        R"({"name":"a","type":"Raw","file":"a.bin"},)"
                                        R"({"name":"b","type":"Raw","file":"b.bin"}]})")},
        {"a.bin", noise},
        {"b.bin", noise},
    });
}

// Frames paced as the application paces them while outside work is under way; a frame's own work
// is timed without the wait that follows it.
void BM_LongestFrameDuringDownload(benchmark::State& state) {
    engine::Log::SetEcho(false);
    test::HostProcess host;
    const test::Bytes bundle = TwentyMegabyteBundle();
    host.Serve(kFirstBundle, bundle);
    // The background loader's bundle, small, so that its download is no more than a side show.
    host.Serve(kSecondBundle, test::MakeBundle({{"spot031a", 64, 48}}));
    const auto step = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(engine::Application::kFixedStep));
    double longest = 0;
    int downloadFrames = 0;
    for (auto _ : state) {
        test::TempFolder temp;
        Game game(temp.Path(), "127.0.0.1:" + std::to_string(host.port()), host.caFile(), "online");
        for (int frame = 0; frame < 3000 && !game.AtHome(); ++frame) {
            const auto start = Clock::now();
            game.app.engine().Frame(engine::Application::kFixedStep);
            const double work = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (game.WaitIsOver()) {
                longest = std::max(longest, work);
                ++downloadFrames;
            }
            std::this_thread::sleep_until(start + step);
        }
        if (!game.AtHome()) return state.SkipWithError("Home did not open");
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["frame_budget_ms"] = engine::Application::kFixedStep * 1000.0;
    state.counters["download_frames"] =
        benchmark::Counter(downloadFrames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LongestFrameDuringDownload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The floor: the same bytes over a bare TLS connection on loopback, read to their end with nothing
// done to them (no web client, no check, no store); the best of five.
double FloorMegabytesPerSecond(const test::HostProcess& host, size_t bytes) {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    if (!context || SSL_CTX_load_verify_locations(context, host.caFile().c_str(), nullptr) != 1) {
        if (context) SSL_CTX_free(context);
        return 0;
    }
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    const std::string request = std::string("GET /") + kFirstBundle +
                                " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(host.port()) +
                                "\r\nConnection: close\r\n\r\n";
    std::vector<char> buffer(1 << 16);
    double best = 0;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        BIO* connection = BIO_new_ssl_connect(context);
        BIO_set_conn_hostname(connection, ("127.0.0.1:" + std::to_string(host.port())).c_str());
        size_t received = 0;
        if (BIO_do_connect(connection) == 1 &&
            BIO_write(connection, request.data(), static_cast<int>(request.size())) > 0) {
            for (int got; (got = BIO_read(connection, buffer.data(), static_cast<int>(buffer.size()))) > 0;)
                received += static_cast<size_t>(got);
        }
        BIO_free_all(connection);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (received >= bytes) best = std::max(best, bytes / seconds / 1e6);
    }
    SSL_CTX_free(context);
    return best;
}

// From the end of the loader's one-second wait to "Home" with the bundle stored in the cache, in
// frames paced at 60 a second as the running game paces them while a download is under way.
void BM_FirstDownloadInTheGame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    test::HostProcess host;
    const test::Bytes bundle = TwentyMegabyteBundle();
    host.Serve(kFirstBundle, bundle);
    host.Serve(kSecondBundle, test::MakeBundle({{"spot031a", 64, 48}}));
    double seconds = 0;
    for (auto _ : state) {
        test::TempFolder temp;
        Game game(temp.Path(), "127.0.0.1:" + std::to_string(host.port()), host.caFile(), "online");
        for (int frame = 0; frame < 120 && !game.WaitIsOver(); ++frame) game.app.Step();
        const auto start = Clock::now();
        for (int frame = 0; frame < 3000 && !game.AtHome(); ++frame) game.app.Step();
        if (!game.AtHome()) return state.SkipWithError("Home did not open");
        // The game shows Home before its durable store ends; the bundle is only safe once stored.
        BundlePlatform::Bundles(game.app.engine()).cache().AwaitStores();
        const double taken = std::chrono::duration<double>(Clock::now() - start).count();
        seconds += taken;
        state.SetIterationTime(taken);
    }
    state.counters["MB/s"] = static_cast<double>(state.iterations() * bundle.size()) / seconds / 1e6;
    state.counters["floor_MB/s"] = FloorMegabytesPerSecond(host, bundle.size());
    state.counters["goal_MB/s"] = 250;
}
BENCHMARK(BM_FirstDownloadInTheGame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
