// Misbehaviour on request, switched on by flags, so clients can be tested against slow, failing and broken
// hosts: latency and injected statuses before routing, throttled and cut-off bodies while streaming.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

#include <openssl/types.h>

#include "tools/assethost/HostOptions.h"
#include "tools/assethost/HttplibFwd.h"

namespace assethost {

// One reply body on its way out: paced to the bandwidth and cut off where a fault says.
class BodyFaults {
  public:
    BodyFaults(const FaultSettings& settings, uint64_t bodyLength);

    // Sends as much of data as the faults allow. False once the reply must end here: the sink failed, or the
    // body was cut off (the connection is then closed or reset). bodyLeft counts data and what follows it.
    bool Write(httplib::DataSink& sink, const char* data, size_t size, uint64_t bodyLeft);

  private:
    enum class Cut { None, Close, Reset };

    bool SendPaced(httplib::DataSink& sink, const char* data, size_t size);

    uint64_t bytesPerSecond_ = 0;
    std::optional<uint64_t> cutAt_;
    Cut cut_ = Cut::None;
    uint64_t sent_ = 0;
    std::optional<std::chrono::steady_clock::time_point> start_;
};

class FaultInjector {
  public:
    explicit FaultInjector(FaultSettings settings) : settings_(settings) {}

    // Lets a body fault reach the TLS connection it is being written to; call once on the server's context.
    static void TrackConnections(SSL_CTX* context);

    // Waits the latency, then answers with an injected status when one is due. True when it answered.
    bool AnswerBeforeRouting(httplib::Response& response);

    BodyFaults ForBody(uint64_t bodyLength) const { return BodyFaults(settings_, bodyLength); }
    const FaultSettings& Settings() const { return settings_; }

  private:
    FaultSettings settings_;
    std::atomic<uint64_t> requests_{0};
};

}  // namespace assethost
