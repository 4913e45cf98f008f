// Requests are stepped as a small state machine: opening a cached file, downloading, opening the
// download (and storing it), or opening a plain file. Opening a large archive takes longer than a
// frame, so it runs on a worker thread and the main thread only looks whether it has finished.
#include "engine/bundle/BundleService.h"

#include <algorithm>
#include <fstream>
#include <zlib.h>

#include "engine/core/Log.h"
#include "engine/net/WebClient.h"

namespace engine {
namespace {

// A wait of zero seconds only polls, so the frame does not block on a worker. The tasks are
// started with std::launch::async; a deferred one would never report ready.
bool IsReady(const std::future<BundleRequest::Opened>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

constexpr const char* kWrongCrc = "The bundle's CRC does not match";

// An empty result means that the archive may be opened; the callers test for exactly that.
std::string ChecksumFault(std::span<const uint8_t> archive, uint32_t crc) {
    if (crc == 0) return {};
    uLong actual = crc32_z(0L, archive.data(), archive.size());
    return actual == crc ? std::string() : kWrongCrc;
}

// The file is read a piece at a time, so that checking a bundle never holds it whole.
std::string FileChecksumFault(const std::string& path, uint32_t crc) {
    if (crc == 0) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return "Cannot read " + path;
    std::vector<char> piece(1 << 20);
    // Given a null buffer, zlib returns the starting value of the CRC, which each piece then
    // carries on.
    uLong actual = crc32_z(0L, nullptr, 0);
    // The last read usually falls short and fails the stream, yet gcount() still tells how many
    // bytes came, hence the second test. A file of 2.5 MiB gives two full pieces and one of 512
    // KiB; the read after that brings nothing and ends the loop.
    while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0) {
        actual =
            crc32_z(actual, reinterpret_cast<const Bytef*>(piece.data()), static_cast<size_t>(in.gcount()));
    }
    return actual == crc ? std::string() : kWrongCrc;
}

std::string FilePathOf(const std::string& file) {
    constexpr std::string_view scheme = "file://";
    if (file.rfind(scheme, 0) != 0) return file;
    std::string path;
    for (size_t i = scheme.size(); i < file.size(); ++i) {
        // Both digits must exist and be hexadecimal, so std::stoi always has a number to parse.
        // Anything else, such as "%zz" or a final "%2", is copied as it stands.
        if (file[i] == '%' && i + 2 < file.size() && std::isxdigit(static_cast<unsigned char>(file[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(file[i + 2]))) {
            path.push_back(static_cast<char>(std::stoi(file.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            path.push_back(file[i]);
        }
    }
    return path;
}

}  // namespace

// Worker-thread work: each function touches only what it was handed and the thread-safe cache.
struct BundleOpening {
    // The download is handed over twice: its data as the archive, and the object itself as the
    // keeper, so the bytes stay alive while the bundle reads them without a copy.
    static BundleRequest::Opened OpenDownload(const std::shared_ptr<WebRequest>& download, uint32_t crc) {
        BundleRequest::Opened opened;
        opened.error = ChecksumFault(download->data(), crc);
        if (opened.error.empty())
            opened.bundle = ContentBundle::Open(download->data(), download, opened.error);
        return opened;
    }
    // Serves cached entries and plain files alike. When a CRC is given, the file is read through
    // for it first, and a mismatch ends here before the archive is opened.
    static BundleRequest::Opened OpenFile(const std::string& path, uint32_t crc) {
        BundleRequest::Opened opened;
        opened.error = FileChecksumFault(path, crc);
        if (opened.error.empty()) opened.bundle = ContentBundle::OpenFile(path, opened.error);
        return opened;
    }
};

std::shared_ptr<BundleRequest> BundleService::GetCached(const std::string& url, const VersionKey& version,
                                                        uint32_t crc) {
    // The constructor is private and open to this class as a friend, which std::make_shared is
    // not, hence the plain new.
    auto request = std::shared_ptr<BundleRequest>(new BundleRequest(url));
    request->version_ = version;
    request->crc_ = crc;
    if (cache_.IsCached(url, version)) {
        request->stage_ = BundleRequest::Stage::OpeningCached;
        request->opening_ = std::async(std::launch::async, BundleOpening::OpenFile,
                                       cache_.EntryPath(url, version).string(), crc);
    } else {
        StartDownload(*request);
    }
    active_.push_back(request);
    return request;
}

std::shared_ptr<BundleRequest> BundleService::LoadFromCacheOrDownload(const std::string& url, int version,
                                                                      uint32_t crc) {
    if (version < 0) {
        // This request is finished before it is returned and never joins active_, so the caller
        // finds it done at once without an Advance.
        auto request = std::shared_ptr<BundleRequest>(new BundleRequest(url));
        Finish(*request, WebResult::DataProcessingError, "A bundle version cannot be negative", nullptr);
        return request;
    }
    return GetCached(url, VersionKey::FromInteger(static_cast<uint32_t>(version)), crc);
}

// The request keeps the address as given, for the log, while the worker gets the decoded path.
// There is no download to fall back on, so a failed opening is final.
std::shared_ptr<BundleRequest> BundleService::LoadFromFileAsync(const std::string& file, uint32_t crc) {
    auto request = std::shared_ptr<BundleRequest>(new BundleRequest(file));
    request->stage_ = BundleRequest::Stage::OpeningFile;
    request->opening_ = std::async(std::launch::async, BundleOpening::OpenFile, FilePathOf(file), crc);
    active_.push_back(request);
    return request;
}

void BundleService::Advance() {
    // A snapshot: Step never starts requests, but a finished one leaves the list.
    auto snapshot = active_;
    for (const auto& request : snapshot) Step(*request);
    // This releases only the service's share; a caller that still holds the request keeps it and
    // its bundle.
    std::erase_if(active_, [](const auto& request) { return request->IsDone(); });
}

// Reached on a cache miss and after a damaged entry. The version and CRC stay on the request, so
// the new download is checked and stored under the same values.
void BundleService::StartDownload(BundleRequest& request) {
    request.stage_ = BundleRequest::Stage::Downloading;
    request.download_ = client_.Get(request.url_, {}, maxBundleBytes_);
}

void BundleService::Step(BundleRequest& request) {
    using Stage = BundleRequest::Stage;
    // A call makes at most one change of stage: an opening started here is looked at by the next
    // Advance at the earliest.
    switch (request.stage_) {
        case Stage::OpeningCached: {
            if (!IsReady(request.opening_)) return;
            // get() leaves the future empty, so both ways out must change the stage; polling it
            // again would be invalid.
            BundleRequest::Opened opened = request.opening_.get();
            if (opened.bundle) {
                request.servedFromCache_ = true;
                return Finish(request, WebResult::Success, {}, std::move(opened.bundle));
            }
            Log::Error("The cached bundle of " + request.url_ + " is damaged (" + opened.error +
                       "); it is fetched again.");
            // A wrong CRC ends up here just like an unreadable archive. Without the drop, a
            // download that then fails would leave the bad entry for the next request to open.
            cache_.Drop(request.url_, request.version_);
            return StartDownload(request);
        }
        case Stage::Downloading: {
            const auto& download = request.download_;
            if (!download->IsDone()) return;
            if (download->result() != WebResult::Success)
                return Finish(request, download->result(), download->error(), nullptr);
            // The lambda copies the shared pointer behind the reference, so the worker holds the
            // download itself and does not touch the request.
            request.stage_ = Stage::OpeningDownload;
            request.opening_ =
                std::async(std::launch::async, [download, crc = request.crc_, url = request.url_,
                                                version = request.version_, cache = &cache_] {
                    BundleRequest::Opened opened = BundleOpening::OpenDownload(download, crc);
                    // The durable write takes longer than the rest; the bundle is in use meanwhile,
                    // and reads from the stored file once it is there, letting the download go.
                    if (opened.bundle) {
                        // Only an archive that opened gets this far. The store takes its own share
                        // of the download, because the bundle may be released before the write
                        // ends.
                        cache->StoreInBackground(
                            url, version, download->data(), download,
                            [bundle = std::weak_ptr(opened.bundle), file = cache->EntryPath(url, version)] {
                                // The weak pointer keeps a pending store from prolonging the
                                // bundle's life; if the bundle is gone, there is nothing to switch
                                // over.
                                if (auto held = bundle.lock()) held->ReadFromFile(file);
                            });
                    }
                    return opened;
                });
            return;
        }
        case Stage::OpeningDownload:
        case Stage::OpeningFile: {
            if (!IsReady(request.opening_)) return;
            BundleRequest::Opened opened = request.opening_.get();
            // Gives up the request's share of the download, leaving the bytes to the bundle and
            // the pending store. For a plain file the pointer is already empty.
            request.download_.reset();
            if (!opened.bundle) {
                Log::Error("The bundle from " + request.url_ + " cannot be opened: " + opened.error);
                return Finish(request, WebResult::DataProcessingError, opened.error, nullptr);
            }
            return Finish(request, WebResult::Success, {}, std::move(opened.bundle));
        }
        case Stage::Done:
            return;
    }
}

// Every request becomes Done through here, with a bundle only on Success and a null one otherwise.
// Removal from active_ is left to Advance.
void BundleService::Finish(BundleRequest& request, WebResult result, std::string error,
                           std::shared_ptr<ContentBundle> bundle) {
    request.stage_ = BundleRequest::Stage::Done;
    request.result_ = result;
    request.error_ = std::move(error);
    request.bundle_ = std::move(bundle);
}

}  // namespace engine
