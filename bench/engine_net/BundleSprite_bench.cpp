// Loading one level picture from a loaded bundle (the decode the level start pays): level 1's
// real picture from the built first bundle, and generated pictures of the two sizes a picture may
// have; and how fast a zip bomb is turned away, with its memory growth measured in a process of
// its own so that no earlier peak of the benchmark hides it.
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/bundle/ContentBundle.h"
#include "tests/engine/bundle/BundleFixtures.h"

namespace {

using namespace engine;

void BM_LoadRealLevelPicture(benchmark::State& state) {
    std::string error;
    auto bundle = ContentBundle::OpenFile(
        std::string(SPOTWELL_CONTENT_DIR) + "/packaged/AssetBundles/Android/firstload.hd", error);
    if (!bundle) return state.SkipWithError(error.c_str());
    if (!bundle->LoadSprite("spot001a")) return state.SkipWithError("no picture spot001a");
    for (auto _ : state) benchmark::DoNotOptimize(bundle->LoadSprite("spot001a"));
}
BENCHMARK(BM_LoadRealLevelPicture)->Unit(benchmark::kMillisecond);

void BM_LoadPictureSprite(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    std::string error;
    auto bundle = ContentBundle::Open(
        test::MakeBundle({{"spot001a", width, height}, {"spot001b", width, height}}), error);
    if (!bundle) return state.SkipWithError(error.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(bundle->LoadSprite("spot001a"));
}
// The largest picture allowed is 4096 x 4096.
BENCHMARK(BM_LoadPictureSprite)->Args({2048, 1536})->Unit(benchmark::kMillisecond);

long ResidentKilobytes() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Opens the archive `times` times in a child process and gives how far its peak rose above what
// it held before, in kB; -1 when the child failed or opened the bomb.
long GrowthInOwnProcess(const test::Bytes& archive, int times) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const long before = ResidentKilobytes();
        long growth = 0;
        for (int i = 0; i < times && growth >= 0; ++i) {
            std::string error;
            if (ContentBundle::Open(archive, error)) growth = -1;
        }
        if (growth >= 0) growth = PeakResidentKilobytes() - before;
        ssize_t written = write(pipeEnds[1], &growth, sizeof growth);
        _exit(written == sizeof growth ? 0 : 1);
    }
    close(pipeEnds[1]);
    long growth = -1;
    if (child < 0 || read(pipeEnds[0], &growth, sizeof growth) != sizeof growth) growth = -1;
    close(pipeEnds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return growth;
}

// Both bombs hold 1 GB of deflated zeros, which takes seconds to deflate: they are built once for
// every run of the benchmark, not once per call. Declared honestly, the bomb is refused from the
// central directory; declaring 4 KB, it is refused when reading passes the declared size.
const test::Bytes& ZipBomb(bool lying) {
    static const test::Bytes zeros = test::DeflatedZeros(uint64_t{1} << 30);
    auto make = [](uint32_t declaredSize) {
        test::ZipEntry entry{"bomb", zeros};
        entry.alreadyDeflated = true;
        entry.declaredSize = declaredSize;
        entry.declaredCrc = 0;
        return test::MakeZip({entry});
    };
    static const test::Bytes honest = make(0xffffffffu), liar = make(4096);
    return lying ? liar : honest;
}

void BM_RefuseZipBomb(benchmark::State& state) {
    const test::Bytes& archive = ZipBomb(state.range(0) != 0);
    for (auto _ : state) {
        std::string error;
        if (ContentBundle::Open(archive, error)) state.SkipWithError("the bomb was opened");
    }
    state.counters["growth_kB"] = static_cast<double>(GrowthInOwnProcess(archive, 20));
    state.counters["bomb_kB"] = static_cast<double>((uint64_t{1} << 30) / 1024);
}
BENCHMARK(BM_RefuseZipBomb)->Arg(0)->Arg(1)->ArgName("lying")->Unit(benchmark::kMillisecond);

}  // namespace
