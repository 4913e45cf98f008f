// The host's game server under load: progress pushes of 60 level records from 8 concurrent clients
// (1,000 pushes) and from 64 (2,000 pushes), each client a player of its own over its own kept-alive
// TLS connection. Reports the median and 99th-percentile latency and pushes per second beside their
// floors (at least 500 pushes/s, p99 under 50 ms), and counts the stored pushes afterwards so that a
// lost one shows.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tests/TempFolder.h"
#include "tools/assethost/AssetHost.h"
#include "tools/assethost/CertificateAuthority.h"
#include "tools/assethost/OnlineServices.h"
#include "tools/assethost/SignInRoutes.h"
#include "tools/assethost/TokenSigner.h"

namespace {

namespace fs = std::filesystem;
using namespace assethost;
using nlohmann::json;

// Runs an asset host with the online services' routes inside the benchmark process, while one
// thread per simulated player signs in and then pushes progress until a shared counter runs out.
// Each thread owns its Client, so no curl handle, header list or reply buffer is shared. The
// threads share the push counter, the failure count and the outer latency list, where each writes
// to its own slot. Routes go in before the host starts, and the host stops before the stored
// pushes are counted.
constexpr int kLevels = 60;

// libcurl may deliver one reply in several pieces, so each is appended. Returning any other count
// would make libcurl abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Reusing one handle for successive posts lets libcurl keep the connection open. The handle holds
// the address of body_ and is freed by the destructor, hence no copying.
class Client {
  public:
    Client(const std::string& caFile) : curl_(curl_easy_init()) {
        curl_easy_setopt(curl_, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &body_);
        // Keeps libcurl from using signals for timeouts, which is unsuitable when several threads
        // run transfers.
        curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    }
    ~Client() {
        curl_slist_free_all(headers_);
        curl_easy_cleanup(curl_);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The status of a POST of `body` with `headers`; the reply lands in Body().
    long Post(const std::string& url, const std::string& body, const std::vector<std::string>& headers) {
        // Collect only appends, so an earlier reply would otherwise stay in front of this one.
        body_.clear();
        // libcurl keeps a pointer to the header list, not a copy, so the list lives on until the
        // next post or the destructor.
        curl_slist_free_all(headers_);
        // A null list makes the first append start a new one, and with no headers it clears the
        // handle's pointer to the freed list.
        headers_ = nullptr;
        for (const std::string& header : headers) headers_ = curl_slist_append(headers_, header.c_str());
        curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
        // The body is not copied either; the caller's string must last until the transfer below
        // returns.
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        // 0 stands for a transfer that failed without a usable status; callers compare with 200,
        // so it counts as a failure.
        if (curl_easy_perform(curl_) != CURLE_OK) return 0;
        long status = 0;
        curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }
    const std::string& Body() const { return body_; }

  private:
    CURL* curl_;
    curl_slist* headers_ = nullptr;
    std::string body_;
};

// Levels 1 to 29 have status 2, level 30 is unlocked with status 0, and levels 31 to 60 are
// locked. The counter is the push's number, so no two bodies in a run are alike.
std::string ProgressBody(const std::string& id, int counter) {
    json models = json::array();
    for (int level = 1; level <= kLevels; ++level)
        models.push_back({{"level", level},
                          {"imgName", "pic" + std::to_string(level)},
                          {"imgSource", "bench"},
                          {"progressStatus", level < 30 ? 2 : 0},
                          {"unlocked", level < 31 ? 1 : 0},
                          {"hintUsed", 1},
                          {"hintRemaining", 1},
                          {"lifeTaken", 2},
                          {"timeSpent", 61.5},
                          {"differencesFound", 5},
                          {"posFound", json::array({{{"x", 0.5}, {"y", -1.25}, {"z", 0}}})}});
    return json{{"data", {{"models", models}, {"gamePlayCounter", counter}}},
                {"social_id", id},
                {"email", id + "@bench.test"},
                {"name", "Bench"}}
        .dump();
}

void BM_GameServerPushes(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const int pushes = static_cast<int>(state.range(1));
    engine::Log::SetEcho(false);
    const testsupport::TempFolder folder("spotwell-game-bench");
    const fs::path& temp = folder.Path();
    fs::create_directories(temp / "root");
    std::optional<CertificateAuthority> authority = CertificateAuthority::LoadOrCreate(temp / "state");
    std::unique_ptr<OnlineServices> services = OnlineServices::Open(temp / "state", {});
    // The sign-in service's key, to give each bench player the access token a browser sign-in would.
    const std::optional<TokenSigner> signIn = TokenSigner::LoadOrCreate(temp / "state" / "token-key");
    if (!authority || !services || !signIn) return state.SkipWithError("the host's state could not be made");
    HostOptions options;
    options.root = temp / "root";
    options.stateDir = temp / "state";
    // Declared after the authority, the services and the folder, so it is destroyed before them.
    AssetHost host(options, *authority);
    services->AddRoutes(host.Server());
    if (!host.Start()) return state.SkipWithError("the host did not start");
    const std::string origin = "https://127.0.0.1:" + std::to_string(host.Port());
    const std::string caFile = authority->CaFile().string();

    std::vector<double> latencies;
    double seconds = 0;
    for (auto _ : state) {
        // Sized before any thread starts, so the slots never move and each thread can fill its own
        // without a lock.
        std::vector<std::vector<double>> perClient(static_cast<size_t>(clients));
        std::atomic<int> next{0};
        std::atomic<int> failures{0};
        std::vector<std::thread> threads;
        // The clock also covers thread creation, connecting and sign-in, so pushes per second
        // include them; the latencies do not.
        const auto start = std::chrono::steady_clock::now();
        for (int c = 0; c < clients; ++c) {
            // The client number is copied because the loop variable changes; everything else is
            // captured by reference and outlives the threads, which are joined below.
            threads.emplace_back([&, c] {
                Client client(caFile);
                const std::string id = "bench-" + std::to_string(c);
                const std::string proof =
                    signIn->Issue(id, SignInRoutes::kAccessTokenAudience, std::chrono::seconds(3600));
                if (client.Post(origin + "/api/players/login",
                                "identifier=Bench-" + id + "&email=b@x&password=" + id,
                                {"Authorization: Bearer " + proof}) != 200)
                    return void(++failures);
                // The token has to be read from the login reply now, since the next Post clears
                // Body().
                const std::vector<std::string> headers{
                    "Authorization: Bearer " + json::parse(client.Body())["jwt"].get<std::string>(),
                    "Cookie: spotwell sync key1", "Content-Type: application/json"};
                // Each number from 0 to pushes - 1 goes to exactly one thread, and faster clients
                // take more. Every thread ends on one number too many: 8 clients and 1,000 pushes
                // leave the counter at 1,008.
                for (int push = next++; push < pushes; push = next++) {
                    const std::string body = ProgressBody(id, push);
                    // Taken after the body is built, so making the JSON is not part of the
                    // latency.
                    const auto sent = std::chrono::steady_clock::now();
                    if (client.Post(origin + "/api/players/updatePlayerData/" + id, body, headers) != 200)
                        ++failures;
                    perClient[static_cast<size_t>(c)].push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent)
                            .count());
                }
            });
        }
        // The latency lists may be read only once every thread has ended.
        for (std::thread& thread : threads) thread.join();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (failures > 0) return state.SkipWithError("a push failed");
        for (const auto& list : perClient) latencies.insert(latencies.end(), list.begin(), list.end());
    }
    host.Stop();
    std::sort(latencies.begin(), latencies.end());
    // Needs the sorted list and rounds the index down: for 1,000 latencies, 0.99 * 999 = 989.01
    // picks index 989, the 990th smallest.
    auto percentile = [&latencies](double p) {
        return latencies.empty()
                   ? 0.0
                   : latencies[static_cast<size_t>(p * static_cast<double>(latencies.size() - 1))];
    };
    state.counters["median_ms"] = percentile(0.5);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["p99_floor_ms"] = 50;
    // Both figures belong to a single pass, as seconds is overwritten each time while the
    // latencies accumulate.
    state.counters["pushes_per_s"] = pushes / seconds;
    state.counters["pushes_per_s_floor"] = 500;
    // Equals pushes_sent when nothing was lost; the two are only reported side by side, not
    // compared here.
    state.counters["pushes_stored"] = static_cast<double>(services->Players().TotalPushes());
    state.counters["pushes_sent"] = static_cast<double>(pushes * state.iterations());
}
// {clients, pushes}: the 8-client figure first, so the 64-client one prints beside it.
BENCHMARK(BM_GameServerPushes)
    ->Args({8, 1000})
    ->Args({64, 2000})
    ->ArgNames({"clients", "pushes"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
