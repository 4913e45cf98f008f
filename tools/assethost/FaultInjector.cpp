// Body cuts act on the connection itself. httplib does not hand its TLS session to a content provider, but a
// provider runs on the thread that accepted that session, so the handshake callback leaves it in a
// thread-local for the cut to find.
#include "tools/assethost/FaultInjector.h"

#include <algorithm>
#include <chrono>
#include <linux/sockios.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>

#include <httplib.h>
#include <openssl/ssl.h>

namespace assethost {
namespace {

thread_local SSL* servingConnection = nullptr;

void RememberServingConnection(const SSL* connection, int /*where*/, int /*value*/) {
    // OpenSSL hands the session const, but it is this thread's own, live session.
    servingConnection = const_cast<SSL*>(connection);
}

// Sends close_notify so the client sees an orderly end of the stream, short of the announced length.
void CloseServingConnection() {
    if (servingConnection) SSL_shutdown(servingConnection);
}

// A reset throws away whatever the socket has not sent yet; the client is meant to receive the bytes before
// the cut, so wait (boundedly) until the peer has acknowledged them.
void AwaitSendQueueDrained(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int unacknowledged = 0;
    while (::ioctl(fd, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Disconnecting a TCP socket by connecting it to AF_UNSPEC aborts it with a reset, while the descriptor stays
// valid for httplib to close as usual.
void ResetServingConnection() {
    if (!servingConnection) return;
    const int fd = SSL_get_fd(servingConnection);
    if (fd < 0) return;
    AwaitSendQueueDrained(fd);
    sockaddr unspecified{};
    unspecified.sa_family = AF_UNSPEC;
    ::connect(fd, &unspecified, sizeof unspecified);
}

// Slices of 50 ms keep a throttled body smooth without a write per byte.
constexpr uint64_t kPacingSlicesPerSecond = 20;

}  // namespace

BodyFaults::BodyFaults(const FaultSettings& settings, uint64_t bodyLength)
    : bytesPerSecond_(settings.trickleBytesPerSecond > 0
                          ? settings.trickleBytesPerSecond
                          : static_cast<uint64_t>(settings.bandwidthKbps) * 1000 / 8) {
    const auto consider = [&](const std::optional<uint64_t>& at, Cut cut) {
        if (!at || *at >= bodyLength) return;
        if (!cutAt_ || *at < *cutAt_) {
            cutAt_ = at;
            cut_ = cut;
        }
    };
    consider(settings.dropAfterBytes, Cut::Reset);
    consider(settings.truncateBytes, Cut::Close);
}

bool BodyFaults::Write(httplib::DataSink& sink, const char* data, size_t size, uint64_t bodyLeft) {
    size_t allowed = size;
    if (cutAt_) allowed = static_cast<size_t>(std::min<uint64_t>(size, *cutAt_ - sent_));
    if (!SendPaced(sink, data, allowed)) return false;
    if (!cutAt_ || sent_ < *cutAt_ || allowed >= bodyLeft) return true;
    if (cut_ == Cut::Close) CloseServingConnection();
    if (cut_ == Cut::Reset) ResetServingConnection();
    return false;
}

bool BodyFaults::SendPaced(httplib::DataSink& sink, const char* data, size_t size) {
    if (bytesPerSecond_ == 0) {
        if (size > 0 && !sink.write(data, size)) return false;
        sent_ += size;
        return true;
    }
    using Clock = std::chrono::steady_clock;
    if (!start_) start_ = Clock::now();
    const uint64_t slice = std::max<uint64_t>(1, bytesPerSecond_ / kPacingSlicesPerSecond);
    while (size > 0) {
        const size_t part = static_cast<size_t>(std::min<uint64_t>(size, slice));
        if (!sink.write(data, part)) return false;
        data += part;
        size -= part;
        sent_ += part;
        // Holding each slice back until the rate allows it makes the whole body take at least length / rate.
        const auto due = *start_ + std::chrono::microseconds(sent_ * 1000000 / bytesPerSecond_);
        std::this_thread::sleep_until(due);
    }
    return true;
}

void FaultInjector::TrackConnections(SSL_CTX* context) {
    SSL_CTX_set_info_callback(context, RememberServingConnection);
}

bool FaultInjector::AnswerBeforeRouting(httplib::Response& response) {
    if (settings_.latencyMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(settings_.latencyMs));
    const uint64_t request = ++requests_;
    int status = settings_.status;
    if (status == 0 && settings_.failEvery > 0 && request % static_cast<uint64_t>(settings_.failEvery) == 0) {
        status = 500;
    }
    if (status == 0) return false;
    response.status = status;
    if (status >= 400)
        response.set_content("Injected fault: status " + std::to_string(status) + "\n", "text/plain");
    return true;
}

}  // namespace assethost
