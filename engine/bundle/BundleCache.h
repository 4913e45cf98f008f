// The on-device bundle cache: downloaded bundle archives kept by the bundle's file name (the last
// part of its address) and version key, one entry per name, written atomically so that an
// interrupted store never leaves a half file. The same bundle from another host or port is the
// same entry, and a newer version replaces the older one.
#pragma once

#include <filesystem>
#include <future>
#include <span>
#include <string>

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

    // Whether a bundle is stored for this address at this version. Any thread.
    bool IsCached(const std::string& url, const VersionKey& version) const;
    std::filesystem::path EntryPath(const std::string& url, const VersionKey& version) const;
    // Writes to a temporary file and renames it into place, then removes the entries of the same
    // name at other versions; false (logged) when it cannot. Any thread.
    bool Store(const std::string& url, const VersionKey& version, std::span<const uint8_t> archive) const;
    // Removes the entry (a damaged one, so that it is fetched again). Any thread.
    void Drop(const std::string& url, const VersionKey& version) const;

  private:
    void DropOtherVersions(const std::string& url, const VersionKey& kept) const;

    std::filesystem::path folder_;
    std::future<void> preparing_;
};

}  // namespace engine
