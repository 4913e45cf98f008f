// Download throughput of a 20 MB bundle from the asset host over verified TLS on loopback; the host is meant
// to stay well above 100 MB/s so bundle downloads never hold up start-up in tests or play. And how long a
// request waits while idle connections are held.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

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
    int Port() const { return host_->Port(); }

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

// A TCP connection to the host that never says a word, holding whatever the host gives it.
class SilentConnection {
  public:
    explicit SilentConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    ~SilentConnection() { ::close(socket_); }
    SilentConnection(const SilentConnection&) = delete;
    SilentConnection& operator=(const SilentConnection&) = delete;

  private:
    int socket_;
};

// A request on a new connection while 64 others are held: 32 kept alive idle after a request of their
// own and 32 that never start their handshake. Floor: answered within 100 ms.
void BM_RequestWhileSixtyFourConnectionsIdle(benchmark::State& state) {
    BenchHost host;
    if (!host.Ready()) return state.SkipWithError("the host did not start");
    const std::string url = host.Url();
    const std::string small = url.substr(0, url.find("/uploads")) + "/";
    const std::string caFile = host.CaFile();
    auto get = [&](CURL* curl) {
        size_t received = 0;
        curl_easy_setopt(curl, CURLOPT_URL, small.c_str());
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CountBytes);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
        return curl_easy_perform(curl);
    };
    std::vector<CURL*> kept;
    std::vector<std::unique_ptr<SilentConnection>> silent;
    for (int i = 0; i < 32; ++i) {
        kept.push_back(curl_easy_init());
        get(kept.back());
        silent.push_back(std::make_unique<SilentConnection>(host.Port()));
    }
    double longest = 0;
    for (auto _ : state) {
        CURL* curl = curl_easy_init();
        const auto start = std::chrono::steady_clock::now();
        const CURLcode code = get(curl);
        longest = std::max(
            longest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        curl_easy_cleanup(curl);
        if (code != CURLE_OK) {
            state.SkipWithError(curl_easy_strerror(code));
            break;
        }
    }
    for (CURL* curl : kept) curl_easy_cleanup(curl);
    state.counters["longest_ms"] = longest;
    state.counters["floor_ms"] = 100;
}
BENCHMARK(BM_RequestWhileSixtyFourConnectionsIdle)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

}  // namespace
