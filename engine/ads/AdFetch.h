// (Internal.) One request of the ad layer on the layer's one web client, whose transfer thread does
// the connecting (the TLS handshake reads the whole certificate store) and the downloading, so
// neither holds up a frame. The main loop asks IsDone once per frame and then takes the reply.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebClient.h"

namespace engine::ads {

struct AdReply {
    bool ok = false;
    // The HTTP status, or -1 when no reply came.
    int code = 0;
    std::string error;
    std::vector<uint8_t> body;

    std::string text() const { return std::string(body.begin(), body.end()); }
};

class AdFetch {
  public:
    // A creative's bytes: more than any picture within the decoding bounds needs.
    static constexpr uint64_t kLargestCreativeBytes = 16u << 20;

    AdFetch() = default;
    static AdFetch Get(WebClient& client, const std::string& url, uint64_t maxBodyBytes = 0);
    static AdFetch PostJson(WebClient& client, const std::string& url, const std::string& json);

    bool active() const { return request_ != nullptr; }
    bool IsDone() const { return request_ && request_->IsDone(); }
    // The reply, once done; the fetch is then no longer active.
    AdReply Take();

  private:
    explicit AdFetch(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}
    std::shared_ptr<WebRequest> request_;
};

}  // namespace engine::ads
