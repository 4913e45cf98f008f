// Web requests on libcurl's multi interface, run on a transfer thread of the client's own so that
// a download goes at the network's pace, not the frame's. Finished replies are handed to the main
// thread once per frame, where callers see them as before.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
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
    // A transfer that stays above the stall limit but averages less than this over each window of
    // `averageSeconds` fails as a network error too, so a trickling host cannot hold it for ever.
    long averageBytesPerSecond = 16 * 1024;
    long averageSeconds = 60;
    // The largest reply body kept unless a request asks for another limit (API and configuration
    // replies); a larger reply fails as a network error and none of it is kept. 0 takes any size.
    uint64_t maxBodyBytes = 1u << 20;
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

    // `maxBodyBytes` 0 takes the options' limit.
    std::shared_ptr<WebRequest> Get(const std::string& url, const WebHeaders& headers = {},
                                    uint64_t maxBodyBytes = 0);
    // Status and headers only (whether an object exists, without fetching it).
    std::shared_ptr<WebRequest> Head(const std::string& url, const WebHeaders& headers = {});
    // Form-encoded POST: the fields are escaped here.
    std::shared_ptr<WebRequest> PostForm(const std::string& url, const WebHeaders& fields,
                                         const WebHeaders& headers = {});
    std::shared_ptr<WebRequest> PostJson(const std::string& url, const std::string& json,
                                         const WebHeaders& headers = {});
    // Stops a request; it ends as a network error "Request aborted".
    void Abort(const std::shared_ptr<WebRequest>& request);

    // Hands the replies that finished since the last call to their requests; called at the start of
    // each frame.
    void Pump();
    void BeginFrame() override { Pump(); }
    bool AwaitsOutsideWork() const override { return outstanding_ > 0; }
    // Requests sent and not yet handed back.
    size_t activeCount() const { return outstanding_; }
    // Waits up to `milliseconds` for a reply to finish, then pumps (tools and tests without a frame loop).
    void WaitAndPump(int milliseconds);

  private:
    struct Transfer;
    struct Exchange;
    std::shared_ptr<WebRequest> Begin(std::shared_ptr<WebRequest> request);
    void RunTransfers();
    void Complete(Transfer& transfer);

    WebClientOptions options_;
    std::string caBundle_;
    std::string caBundleFile_;
    std::unique_ptr<Exchange> exchange_;
    size_t outstanding_ = 0;
    std::thread thread_;
};

}  // namespace engine
