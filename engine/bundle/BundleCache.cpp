#include "engine/bundle/BundleCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTemporaryMark = ".partial-";

void PrepareFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Log::Error("The bundle cache folder " + folder.string() + " cannot be made: " + error.message());
        return;
    }
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename().string().find(kTemporaryMark) != std::string::npos) fs::remove(entry.path(), error);
    }
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (step < 0) return false;
        written += static_cast<size_t>(step);
    }
    return true;
}

}  // namespace

BundleCache::BundleCache(fs::path folder)
    : folder_(std::move(folder)), preparing_(std::async(std::launch::async, PrepareFolder, folder_)) {}

BundleCache::~BundleCache() {
    if (preparing_.valid()) preparing_.wait();
}

fs::path BundleCache::DefaultFolder(const fs::path& dataFolder) {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && xdg[0] == '/') return fs::path(xdg) / "spotwell" / "bundles";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home) / ".cache" / "spotwell" / "bundles";
    return dataFolder / "bundles";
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
    const fs::path target = EntryPath(url, version);
    fs::path temporary = target;
    temporary += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(++storeCounter_);
    std::error_code error;
    fs::create_directories(folder_, error);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool written = fd >= 0 && WriteAll(fd, archive) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (written) fs::rename(temporary, target, error);
    if (!written || error) {
        fs::remove(temporary, error);
        Log::Error("The bundle from " + url + " cannot be stored in the cache at " + target.string());
        return false;
    }
    return true;
}

void BundleCache::Drop(const std::string& url, const VersionKey& version) const {
    std::error_code error;
    fs::remove(EntryPath(url, version), error);
}

}  // namespace engine
