// Keeps idle and slow clients from holding the host's workers. Every connection gets a worker of its
// own, up to a high bound, so that idle kept-alive connections never queue a live request behind
// them; and a watchdog cuts a connection whose request headers (the TLS handshake included) take
// longer than the header time, or run past the header size, to arrive. While a request is handled
// (its body read under the payload limit, the reply written) no deadline applies.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/assethost/HttplibFwd.h"

namespace assethost {

struct ConnectionLimits {
    std::size_t maxWorkers = 256;
    // From the connection's start, or from the last reply's end, to the end of the next request's
    // headers; the kept-alive wait before that request counts in.
    std::chrono::milliseconds headerTime{8000};
    // TLS records received for one request's headers (the handshake included).
    std::size_t headerBytes = 64 * 1024;
};

class ConnectionGuard {
  public:
    explicit ConnectionGuard(ConnectionLimits limits = {});
    ~ConnectionGuard();
    ConnectionGuard(const ConnectionGuard&) = delete;
    ConnectionGuard& operator=(const ConnectionGuard&) = delete;

    // Gives `server` the guarded workers and counts its TLS records; before the server listens. The
    // guard must outlive the server's listening.
    void Install(httplib::SSLServer& server);

    // Called on the worker's own thread: the request's headers are in (the pre-routing handler), and
    // its reply is out (the logger).
    static void HeadersRead();
    static void ReplySent();
    // The connection ends once the reply is out, whatever the client asked for.
    static void CloseAfterReply();

    struct Slot;

  private:
    class Pool;

    void Watch();

    ConnectionLimits limits_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    // Every pool's slots, for the watchdog; a pool lives as long as the server listens.
    std::vector<std::shared_ptr<Slot>> slots_;
    std::thread watchdog_;
};

}  // namespace assethost
