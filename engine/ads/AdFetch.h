// (Internal.) One request of the ad layer, run on a thread of its own so that connecting (the TLS
// handshake reads the whole certificate store) and decoding a creative never hold up a frame. The
// main loop asks IsDone once per frame and then takes the reply.
#pragma once

#include <future>
#include <string>
#include <vector>

#include "engine/net/WebClient.h"
#include "engine/render/Sprite.h"

namespace engine::ads {

struct AdReply {
    bool ok = false;
    // The HTTP status, or -1 when no reply came.
    int code = 0;
    std::string error;
    std::string body;
    // A creative's frames, cut from its sheet row by row; none when the bytes are not a picture.
    std::vector<SpritePtr> frames;
};

class AdFetch {
  public:
    AdFetch() = default;
    static AdFetch Get(const WebClientOptions& options, std::string url);
    static AdFetch PostJson(const WebClientOptions& options, std::string url, std::string json);
    // Downloads a picture and cuts it into `frames` frames laid out in `columns` columns.
    static AdFetch Creative(const WebClientOptions& options, std::string url, int frames, int columns);

    bool active() const { return future_.valid(); }
    bool IsDone() const;
    // The reply, once done; the fetch is then no longer active.
    AdReply Take();

  private:
    explicit AdFetch(std::future<AdReply> future) : future_(std::move(future)) {}
    std::future<AdReply> future_;
};

}  // namespace engine::ads
