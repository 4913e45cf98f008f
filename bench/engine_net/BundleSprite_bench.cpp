// Loading one level picture from a loaded bundle (the decode the level start pays), and how fast
// a zip bomb is turned away.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/bundle/ContentBundle.h"
#include "tests/engine/bundle/BundleFixtures.h"

namespace {

using namespace engine;

void BM_LoadPictureSprite(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    std::string error;
    auto bundle = ContentBundle::Open(test::MakeBundle({{"spot001a", width, height}, {"spot001b", width, height}}), error);
    if (!bundle) return state.SkipWithError(error.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(bundle->LoadSprite("spot001a"));
}
// A level picture is about 1024 x 768; the largest allowed is 4096 x 4096.
BENCHMARK(BM_LoadPictureSprite)->Args({1024, 768})->Args({2048, 1536})->Unit(benchmark::kMillisecond);

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_RefuseZipBomb(benchmark::State& state) {
    // Declared honestly: 1 GB of zeros, refused from the central directory.
    test::ZipEntry honest{"bomb", test::DeflatedZeros(uint64_t{1} << 30)};
    honest.alreadyDeflated = true;
    honest.declaredSize = 0xffffffffu;
    honest.declaredCrc = 0;
    // Declaring 4 KB: refused when reading passes the declared size.
    test::ZipEntry liar = honest;
    liar.declaredSize = 4096;
    const test::Bytes archive = test::MakeZip({state.range(0) ? liar : honest});
    const long before = PeakResidentKilobytes();
    for (auto _ : state) {
        std::string error;
        if (ContentBundle::Open(archive, error)) state.SkipWithError("the bomb was opened");
    }
    state.counters["peak_growth_kB"] = static_cast<double>(PeakResidentKilobytes() - before);
}
BENCHMARK(BM_RefuseZipBomb)->Arg(0)->Arg(1)->ArgName("lying")->Unit(benchmark::kMillisecond);

}  // namespace
