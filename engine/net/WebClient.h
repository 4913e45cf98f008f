// Web requests on libcurl's multi interface, driven once per frame so that the main thread
// never blocks on the network.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/net/WebRequest.h"

namespace engine {

struct WebClientOptions {
    // An extra certificate authority to trust besides the system's (the local asset host's).
    std::string extraCaFile;
    // Folders that file: addresses may read from (the packaged files); none allows no file: address.
    std::vector<std::string> fileRoots;
    long connectTimeoutSeconds = 10;
    // A transfer slower than this many bytes per second for `stallSeconds` fails as a network error.
    long stallBytesPerSecond = 1024;
    long stallSeconds = 15;
    // A reply body beyond this many bytes fails as a network error; 0 takes any size.
    uint64_t maxBodyBytes = 0;
    // Open connections to one host; requests beyond wait for a kept-alive one, which saves a TLS
    // handshake each. 0 sets no limit.
    long maxConnectionsPerHost = 0;
};

class WebClient : public FrameSystem {
  public:
    explicit WebClient(WebClientOptions options = {});
    ~WebClient() override;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    std::shared_ptr<WebRequest> Get(const std::string& url, const WebHeaders& headers = {});
    // Status and headers only (whether an object exists, without fetching it).
    std::shared_ptr<WebRequest> Head(const std::string& url, const WebHeaders& headers = {});
    // Form-encoded POST: the fields are escaped here.
    std::shared_ptr<WebRequest> PostForm(const std::string& url, const WebHeaders& fields,
                                         const WebHeaders& headers = {});
    std::shared_ptr<WebRequest> PostJson(const std::string& url, const std::string& json,
                                         const WebHeaders& headers = {});
    // Stops a request; it ends as a network error "Request aborted".
    void Abort(const std::shared_ptr<WebRequest>& request);

    // Moves every transfer along without waiting; called at the start of each frame.
    void Pump();
    void BeginFrame() override { Pump(); }
    bool AwaitsOutsideWork() const override { return !transfers_.empty(); }
    size_t activeCount() const;
    // Waits up to `milliseconds` for network activity, then pumps (tools and tests without a frame loop).
    void WaitAndPump(int milliseconds);

  private:
    struct Transfer;
    std::shared_ptr<WebRequest> Begin(std::shared_ptr<WebRequest> request);
    void Complete(Transfer& transfer, int curlCode);

    WebClientOptions options_;
    std::string caBundle_;
    std::string caBundleFile_;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
