#include "engine/bundle/BundleCache.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The temporary name AtomicFile writes before its rename: "." + name + ".tmp-" + ...
constexpr const char* kTemporaryMark = ".bundle.tmp-";

void PrepareFolder(const fs::path& folder) {
    std::error_code error;
    if (auto failure = AtomicFile::CreateFolders(folder)) {
        Log::Error("The bundle cache folder " + folder.string() + " cannot be made: " + *failure);
        return;
    }
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename().string().find(kTemporaryMark) != std::string::npos) fs::remove(entry.path(), error);
    }
}

}  // namespace

BundleCache::BundleCache(fs::path folder)
    : folder_(std::move(folder)), preparing_(std::async(std::launch::async, PrepareFolder, folder_)) {}

BundleCache::~BundleCache() {
    if (preparing_.valid()) preparing_.wait();
}

bool BundleCache::ready() const {
    return preparing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

fs::path BundleCache::EntryPath(const std::string& url, const VersionKey& version) const {
    // The address is hashed like a version text; it is never decimal, so always a full hash.
    return folder_ / (VersionKey::FromText("url:" + url).ToHex() + "-" + version.ToHex() + ".bundle");
}

bool BundleCache::IsCached(const std::string& url, const VersionKey& version) const {
    std::error_code error;
    return fs::is_regular_file(EntryPath(url, version), error);
}

bool BundleCache::Store(const std::string& url, const VersionKey& version, std::span<const uint8_t> archive) const {
    // Preparing clears temporary files; a store must not race with it.
    preparing_.wait();
    const fs::path target = EntryPath(url, version);
    std::optional<std::string> failure = AtomicFile::CreateFolders(folder_);
    if (!failure) {
        failure = AtomicFile::Write(target, std::string_view(reinterpret_cast<const char*>(archive.data()), archive.size()));
    }
    if (failure) {
        Log::Error("The bundle from " + url + " cannot be stored in the cache at " + target.string() + ": " + *failure);
        return false;
    }
    return true;
}

void BundleCache::Drop(const std::string& url, const VersionKey& version) const {
    std::error_code error;
    fs::remove(EntryPath(url, version), error);
}

}  // namespace engine
