// Starts bundle fetches and moves them along once per frame: the cached bundle request, the
// legacy download keyed by an integer version, and the asynchronous load of a bundle file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundle/BundleCache.h"
#include "engine/bundle/BundleRequest.h"
#include "engine/core/FrameSystem.h"

namespace engine {

class WebClient;

class BundleService : public FrameSystem {
  public:
    // Well above the largest bundle the game ships (23 MB), far below what would exhaust memory.
    static constexpr uint64_t kDefaultMaxBundleBytes = uint64_t{256} << 20;

    // Both must outlive the service. Add the service to the engine after the web client, so that a
    // finished download is taken up in the same frame. A download above `maxBundleBytes` fails.
    BundleService(WebClient& client, BundleCache& cache, uint64_t maxBundleBytes = kDefaultMaxBundleBytes)
        : client_(client), cache_(cache), maxBundleBytes_(maxBundleBytes) {}
    BundleService(const BundleService&) = delete;
    BundleService& operator=(const BundleService&) = delete;

    BundleCache& cache() { return cache_; }

    // Served from the cache when `url` is stored at `version`, otherwise downloaded, checked and
    // stored. A cache entry that no longer opens is dropped and downloaded again. `crc` is the
    // CRC-32 the archive must have; 0 skips the test.
    std::shared_ptr<BundleRequest> GetCached(const std::string& url, const VersionKey& version,
                                             uint32_t crc = 0);
    // The same, keyed by an integer version; a negative version fails at once.
    std::shared_ptr<BundleRequest> LoadFromCacheOrDownload(const std::string& url, int version,
                                                           uint32_t crc = 0);
    // Reads and opens a bundle file off the main thread; `file` is a path or a file:// address.
    std::shared_ptr<BundleRequest> LoadFromFileAsync(const std::string& file, uint32_t crc = 0);

    void BeginFrame() override { Advance(); }
    // Requests under way, or the cache folder still being prepared.
    bool AwaitsOutsideWork() const override { return !active_.empty() || !cache_.ready(); }
    // Moves every unfinished request along without waiting.
    void Advance();
    size_t activeCount() const { return active_.size(); }

  private:
    void Step(BundleRequest& request);
    void StartDownload(BundleRequest& request);
    void Finish(BundleRequest& request, WebResult result, std::string error,
                std::shared_ptr<ContentBundle> bundle);

    WebClient& client_;
    BundleCache& cache_;
    uint64_t maxBundleBytes_;
    std::vector<std::shared_ptr<BundleRequest>> active_;
};

}  // namespace engine
