// Throughput of a 20 MB bundle download from the local asset host, through the web client, the
// archive check and the cache store, as the game's first start does it.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/bundle/BundleService.h"
#include "engine/core/Log.h"
#include "engine/net/WebClient.h"
#include "tests/engine/bundle/BundleFixtures.h"
#include "tests/engine/net/HostProcess.h"

namespace {

using namespace engine;

// Random bytes do not compress, so they stand in for photographs' PNG data.
test::Bytes NoiseFile(size_t size) {
    std::mt19937 random(7);
    test::Bytes bytes(size);
    for (auto& byte : bytes) byte = static_cast<uint8_t>(random());
    return bytes;
}

test::Bytes TwentyMegabyteBundle() {
    std::vector<test::ZipEntry> entries{
        {"manifest.json", test::ToBytes(R"({"format":"spotwell-bundle","version":1,"assets":[)"
                                        R"({"name":"a","type":"Raw","file":"a.bin"},{"name":"b","type":"Raw","file":"b.bin"}]})")},
        {"a.bin", NoiseFile(10u << 20)},
        {"b.bin", NoiseFile(10u << 20)},
    };
    return test::MakeZip(entries);
}

void BM_DownloadTwentyMegabyteBundle(benchmark::State& state) {
    Log::SetEcho(false);
    test::HostProcess host;
    const test::Bytes bundle = TwentyMegabyteBundle();
    host.Serve("firstload.hd", bundle);
    WebClientOptions options;
    options.extraCaFile = host.caFile();
    WebClient client(options);
    test::TempFolder temp;
    BundleCache cache(temp.Path() / "cache");
    BundleService service(client, cache);
    int round = 0;
    for (auto _ : state) {
        // A new version each round, so that every round downloads.
        auto request = service.GetCached(host.Url("/firstload.hd"), VersionKey::FromInteger(++round));
        while (!request->IsDone()) {
            client.WaitAndPump(1);
            service.Advance();
        }
        if (!request->bundle()) state.SkipWithError(request->error().c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bundle.size()));
}
BENCHMARK(BM_DownloadTwentyMegabyteBundle)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace
