// Download throughput of a 20 MB bundle from the asset host over verified TLS on loopback; the host is meant
// to stay well above 100 MB/s so bundle downloads never hold up start-up in tests or play.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include "engine/core/Log.h"
#include "tests/TempFolder.h"
#include "tools/assethost/AssetHost.h"
#include "tools/assethost/CertificateAuthority.h"

namespace {

namespace fs = std::filesystem;
using namespace assethost;

constexpr size_t kBundleBytes = 20 * 1000 * 1000;
const char* const kBundlePath = "/uploads/assetbundles/android/version1.0.1/firstload.hd";

// A temporary root and state folder, removed when the benchmark ends.
class BenchHost {
  public:
    BenchHost() {
        engine::Log::SetEcho(false);
        const fs::path bundle = temp_.Path() / "root" / fs::path(kBundlePath).relative_path();
        fs::create_directories(bundle.parent_path());
        std::ofstream(bundle, std::ios::binary) << std::string(kBundleBytes, '\x5a');
        authority_ = CertificateAuthority::LoadOrCreate(temp_ / "state");
        if (!authority_) return;
        HostOptions options;
        options.root = temp_ / "root";
        options.stateDir = temp_ / "state";
        host_ = std::make_unique<AssetHost>(options, *authority_);
        if (!host_->Start()) host_.reset();
    }
    bool Ready() const { return host_ != nullptr; }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(host_->Port()) + kBundlePath; }
    std::string CaFile() const { return authority_->CaFile().string(); }

  private:
    testsupport::TempFolder temp_{"spotwell-host-bench"};
    std::optional<CertificateAuthority> authority_;
    std::unique_ptr<AssetHost> host_;
};

size_t CountBytes(char*, size_t size, size_t count, void* user) {
    *static_cast<size_t*>(user) += size * count;
    return size * count;
}

void BM_DownloadBundleOverTls(benchmark::State& state) {
    BenchHost host;
    if (!host.Ready()) {
        state.SkipWithError("the host did not start");
        return;
    }
    const std::string url = host.Url();
    const std::string caFile = host.CaFile();
    CURL* curl = curl_easy_init();
    size_t received = 0;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CountBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    for (auto _ : state) {
        received = 0;
        const CURLcode code = curl_easy_perform(curl);
        if (code != CURLE_OK || received != kBundleBytes) {
            state.SkipWithError(curl_easy_strerror(code));
            break;
        }
    }
    curl_easy_cleanup(curl);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBundleBytes));
}
BENCHMARK(BM_DownloadBundleOverTls)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
