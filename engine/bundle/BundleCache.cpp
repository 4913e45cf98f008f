/*
 * Keeps bundle archives as files in one folder, named after the address's last part plus the
 * version, and drops a name's other versions after a store. The constructor starts clearing
 * leftovers on another thread, and Store waits for that before it writes. StoreInBackground runs
 * Store on its own thread and lists the pending result under a mutex; IsCached, Drop and the
 * destructor wait for listed stores before they go on.
 */
#include "engine/bundle/BundleCache.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The temporary name AtomicFile writes before its rename: "." + name + ".tmp-" + ...
constexpr const char* kTemporaryMark = ".bundle.tmp-";
constexpr std::string_view kEntryEnd = ".bundle";
constexpr size_t kVersionDigits = 32;

bool IsHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The version part of an entry's file name "<name>-<32 hex digits>.bundle"; empty for other files.
std::string_view VersionOf(std::string_view file, std::string_view name) {
    // For the name "ui" the length must be 2 + 1 + 32 + 7 = 42. The exact length keeps an entry of
    // "ui-menu" from passing as one of "ui", and testing it first keeps the index below in range.
    if (file.size() != name.size() + 1 + kVersionDigits + kEntryEnd.size() || !file.starts_with(name) ||
        file[name.size()] != '-' || !file.ends_with(kEntryEnd))
        return {};
    std::string_view version = file.substr(name.size() + 1, kVersionDigits);
    return IsHex(version) ? version : std::string_view();
}

// Entries of the earlier layout were keyed by a hash of the whole address: "<32 hex>-<32 hex>.bundle".
bool IsAddressKeyedEntry(std::string_view file) {
    return file.size() == 2 * kVersionDigits + 1 + kEntryEnd.size() &&
           IsHex(file.substr(0, kVersionDigits)) && !VersionOf(file, file.substr(0, kVersionDigits)).empty();
}

// A file name from the address's last part: query and fragment left out, characters outside a
// plain file name replaced, so that no address can reach outside the folder.
std::string BundleName(const std::string& url) {
    // For example, "a/ui menu.bin?v=2" loses its query, then its folder, and ends as
    // "ui_menu.bin".
    std::string_view path = url;
    path = path.substr(0, std::min(path.find_first_of("?#"), path.size()));
    const size_t slash = path.find_last_of('/');
    std::string name(path.substr(slash == std::string_view::npos ? 0 : slash + 1));
    for (char& c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.';
        if (!plain) c = '_';
    }
    // An empty name becomes "bundle" and ".." becomes "bundle..", so no entry starts with a dot.
    if (name.empty() || name.front() == '.') name.insert(0, "bundle");
    return name;
}

// Runs on the thread the constructor starts. When the folder cannot be made it only logs, and
// Store tries to make it again.
void PrepareFolder(const fs::path& folder) {
    std::error_code error;
    if (auto failure = AtomicFile::CreateFolders(folder)) {
        Log::Error("The bundle cache folder " + folder.string() + " cannot be made: " + *failure);
        return;
    }
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        if (file.find(kTemporaryMark) != std::string::npos || IsAddressKeyedEntry(file))
            fs::remove(entry.path(), error);
    }
}

}  // namespace

BundleCache::BundleCache(fs::path folder)
    : folder_(std::move(folder)), preparing_(std::async(std::launch::async, PrepareFolder, folder_)) {}

BundleCache::~BundleCache() {
    // Background stores use this object, so the listed ones must end before its members go.
    AwaitStores();
    if (preparing_.valid()) preparing_.wait();
}

bool BundleCache::ready() const {
    return preparing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

fs::path BundleCache::EntryPath(const std::string& url, const VersionKey& version) const {
    return folder_ / (BundleName(url) + "-" + version.ToHex() + std::string(kEntryEnd));
}

bool BundleCache::IsCached(const std::string& url, const VersionKey& version) const {
    // A listed store of this entry is waited for, so the call can block but then sees its outcome.
    AwaitStores(EntryPath(url, version));
    std::error_code error;
    return fs::is_regular_file(EntryPath(url, version), error);
}

bool BundleCache::Store(const std::string& url, const VersionKey& version,
                        std::span<const uint8_t> archive) const {
    // Preparing clears temporary files; a store must not race with it.
    preparing_.wait();
    const fs::path target = EntryPath(url, version);
    std::optional<std::string> failure = AtomicFile::CreateFolders(folder_);
    if (!failure) {
        failure = AtomicFile::Write(
            target, std::string_view(reinterpret_cast<const char*>(archive.data()), archive.size()));
    }
    if (failure) {
        Log::Error("The bundle from " + url + " cannot be stored in the cache at " + target.string() + ": " +
                   *failure);
        return false;
    }
    // Comes only after a successful write, so a failed store leaves the older version in place.
    DropOtherVersions(url, version);
    return true;
}

void BundleCache::DropOtherVersions(const std::string& url, const VersionKey& kept) const {
    const std::string name = BundleName(url);
    const std::string keptVersion = kept.ToHex();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const std::string file = entry.path().filename().string();
        std::string_view version = VersionOf(file, name);
        if (!version.empty() && version != keptVersion) fs::remove(entry.path(), error);
    }
}

// The span only views the bytes; the task holds keepAlive so that their owner can outlast the
// caller. onStored runs on the worker thread, after success only and before the store counts as
// done, so it must not wait for this same entry through IsCached or Drop.
void BundleCache::StoreInBackground(const std::string& url, const VersionKey& version,
                                    std::span<const uint8_t> archive, std::shared_ptr<const void> keepAlive,
                                    std::function<void()> onStored) const {
    auto store = std::async(
        std::launch::async,
        [this, url, version, archive, keepAlive = std::move(keepAlive), onStored = std::move(onStored)] {
            const bool stored = Store(url, version, archive);
            if (stored && onStored) onStored();
            return stored;
        });
    std::lock_guard lock(storesMutex_);
    // Only finished stores are removed, since destroying a future from std::async blocks until its
    // task ends.
    std::erase_if(stores_, [](const PendingStore& pending) {
        return pending.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    stores_.push_back({EntryPath(url, version), std::move(store)});
}

void BundleCache::AwaitStores(const fs::path& entry) const {
    std::vector<PendingStore> waiting;
    {
        std::lock_guard lock(storesMutex_);
        // Stores to leave go to the front, those to wait for to the back; an empty path selects
        // all. With stores A, B, A and entry A, B stays listed and both A are taken.
        auto matching = std::partition(stores_.begin(), stores_.end(), [&](const PendingStore& pending) {
            return !entry.empty() && pending.entry != entry;
        });
        std::move(matching, stores_.end(), std::back_inserter(waiting));
        stores_.erase(matching, stores_.end());
    }
    // The lock is released by now, so other threads can list new stores during the wait.
    for (auto& pending : waiting) pending.done.wait();
}

void BundleCache::Drop(const std::string& url, const VersionKey& version) const {
    // A store still running could otherwise write the file back after its removal.
    AwaitStores();
    std::error_code error;
    fs::remove(EntryPath(url, version), error);
}

}  // namespace engine
