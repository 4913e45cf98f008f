// The on-device bundle cache: downloaded bundle archives kept by the bundle's file name (the last
// part of its address) and version key, one entry per name, written atomically so that an
// interrupted store never leaves a half file. The same bundle from another host or port is the
// same entry, and a newer version replaces the older one.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/bundle/VersionKey.h"

namespace engine {

class BundleCache {
  public:
    // Prepares `folder` in the background (creates it, clears temporary files of stores that were
    // interrupted); `ready()` tells when that is done.
    explicit BundleCache(std::filesystem::path folder);
    BundleCache(const BundleCache&) = delete;
    BundleCache& operator=(const BundleCache&) = delete;
    ~BundleCache();

    const std::filesystem::path& folder() const { return folder_; }
    bool ready() const;

    // Whether a bundle is stored for this address at this version, once a store of that entry under
    // way is done. Any thread.
    bool IsCached(const std::string& url, const VersionKey& version) const;
    std::filesystem::path EntryPath(const std::string& url, const VersionKey& version) const;
    // Writes to a temporary file and renames it into place, then removes the entries of the same
    // name at other versions; false (logged) when it cannot. Any thread.
    bool Store(const std::string& url, const VersionKey& version, std::span<const uint8_t> archive) const;
    // The same on a thread of its own, so that a downloaded bundle is in use before its durable
    // store (the slowest part) has ended; `keepAlive` owns `archive` until then, and `onStored`
    // runs on that thread once the entry is in place. Any thread.
    void StoreInBackground(const std::string& url, const VersionKey& version,
                           std::span<const uint8_t> archive, std::shared_ptr<const void> keepAlive,
                           std::function<void()> onStored = {}) const;
    // Waits until the stores under way have ended (only those of `entry` when one is given).
    void AwaitStores(const std::filesystem::path& entry = {}) const;
    // Removes the entry (a damaged one, so that it is fetched again), after the stores under way. Any thread.
    void Drop(const std::string& url, const VersionKey& version) const;

  private:
    void DropOtherVersions(const std::string& url, const VersionKey& kept) const;

    std::filesystem::path folder_;
    std::future<void> preparing_;
    mutable std::mutex storesMutex_;
    struct PendingStore {
        std::filesystem::path entry;
        std::future<bool> done;
    };
    mutable std::vector<PendingStore> stores_;
};

}  // namespace engine
