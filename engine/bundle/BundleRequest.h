// One asynchronous bundle fetch: from the cache, from the network (then stored in the cache), or
// from a file. Archives are opened and checked off the main thread; the BundleService moves the
// request along once per frame.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "engine/bundle/ContentBundle.h"
#include "engine/bundle/VersionKey.h"
#include "engine/net/WebRequest.h"

namespace engine {

class BundleRequest {
  public:
    // What a worker thread hands back after opening an archive.
    struct Opened {
        std::shared_ptr<ContentBundle> bundle;
        std::string error;
    };

    const std::string& url() const { return url_; }
    bool IsDone() const { return stage_ == Stage::Done; }
    // Success with a bundle; ConnectionError or ProtocolError as the download ended; DataProcessingError
    // when the reply (or file) held no valid bundle.
    WebResult result() const { return result_; }
    // Empty on success; otherwise why, e.g. "HTTP/1.1 404 Not Found".
    const std::string& error() const { return error_; }
    // 0 to 1: the download's progress, 0 while no download runs; when done 1 with a bundle, else 0.
    float progress() const;
    // The bundle once done; none after a failure.
    const std::shared_ptr<ContentBundle>& bundle() const { return bundle_; }
    bool servedFromCache() const { return servedFromCache_; }

  private:
    friend class BundleService;
    enum class Stage { OpeningCached, Downloading, OpeningDownload, OpeningFile, Done };

    explicit BundleRequest(std::string url) : url_(std::move(url)) {}

    std::string url_;
    VersionKey version_;
    uint32_t crc_ = 0;
    Stage stage_ = Stage::Done;
    std::future<Opened> opening_;
    std::shared_ptr<WebRequest> download_;
    WebResult result_ = WebResult::InProgress;
    std::string error_;
    std::shared_ptr<ContentBundle> bundle_;
    bool servedFromCache_ = false;
};

}  // namespace engine
