// Wires the server: faults before routing, the optional request log, static files as the last routes.
#include "tools/assethost/AssetHost.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <string>
#include <sys/socket.h>

#include <httplib.h>

#include "engine/core/Log.h"

namespace assethost {
namespace {

namespace fs = std::filesystem;
using engine::Log;

constexpr const char* kLoopback = "127.0.0.1";
// An idle kept-alive connection is closed after this; the game reconnects within a frame.
constexpr time_t kKeepAliveSeconds = 3;
// Per read and per write of a request in progress.
constexpr time_t kSocketTimeoutSeconds = 5;

// httplib's default also sets SO_REUSEPORT, which lets a second host bind the same port and take half of
// its connections; address reuse alone only lets a restarted host bind past the old one's TIME_WAIT.
void ListenExclusively(socket_t socket) {
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// httplib skips an announced body over the limit by reading it whole, and reads a chunked body into
// memory without any limit; both are refused from their headers instead, and the connection ends
// after the reply so that the body's bytes are never read as a next request. The game always
// announces its bodies' lengths.
bool RefuseUnboundedBody(const httplib::Request& request, httplib::Response& response) {
    if (request.has_header("Transfer-Encoding")) {
        response.status = 411;
        response.set_content("A request body needs a Content-Length.", "text/plain");
    } else if (request.get_header_value<uint64_t>("Content-Length") > kMaxBodyBytes) {
        response.status = 413;
        response.set_content("A request body may hold at most 1 MB.", "text/plain");
    } else {
        return false;
    }
    ConnectionGuard::CloseAfterReply();
    return true;
}

// A decoded path may hold control characters; the log keeps one line per request.
std::string Printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return out;
}

}  // namespace

AssetHost::AssetHost(HostOptions options, const CertificateAuthority& authority, ConnectionLimits limits)
    : options_(std::move(options)),
      faults_(options_.faults),
      guard_(limits),
      server_(std::make_unique<httplib::SSLServer>(authority.ServerCertificate(), authority.ServerKey())) {}

AssetHost::~AssetHost() { Stop(); }

httplib::Server& AssetHost::Server() { return *server_; }

bool AssetHost::Start() {
    std::error_code error;
    const fs::path root = fs::canonical(options_.root, error);
    if (error || !fs::is_directory(root)) {
        Log::Error("The root folder " + options_.root.string() + " does not exist");
        return false;
    }
    if (!server_->is_valid()) {
        Log::Error("The TLS server could not take its certificate and key");
        return false;
    }
    FaultInjector::TrackConnections(server_->ssl_context());
    // TLS writes its handshake tail and small replies as separate records; with Nagle each would wait out the
    // client's delayed acknowledgement (about 40 ms a request).
    server_->set_tcp_nodelay(true);
    server_->set_socket_options(ListenExclusively);
    server_->set_payload_max_length(kMaxBodyBytes);
    // The game pushes after every save over a few kept-alive connections; closing them every five
    // requests would make it pay a TLS handshake on its main thread each time.
    server_->set_keep_alive_max_count(1000);
    server_->set_keep_alive_timeout(kKeepAliveSeconds);
    server_->set_read_timeout(kSocketTimeoutSeconds);
    server_->set_write_timeout(kSocketTimeoutSeconds);
    guard_.Install(*server_);
    // A client that waits for "100 Continue" learns of the refusal before it sends its body.
    server_->set_expect_100_continue_handler(
        [](const httplib::Request& request, httplib::Response& response) {
            return RefuseUnboundedBody(request, response) ? response.status : 100;
        });
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        ConnectionGuard::HeadersRead();
        return RefuseUnboundedBody(request, response) || faults_.AnswerBeforeRouting(response)
                   ? httplib::Server::HandlerResponse::Handled
                   : httplib::Server::HandlerResponse::Unhandled;
    });
    server_->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        ConnectionGuard::ReplySent();
        if (options_.logRequests) LogRequest(request, response);
    });
    files_.emplace(root, faults_);
    files_->AddRoutes(*server_);

    errno = 0;
    port_ = options_.port == 0 ? server_->bind_to_any_port(kLoopback)
                               : (server_->bind_to_port(kLoopback, options_.port) ? options_.port : -1);
    if (port_ <= 0) {
        portInUse_ = errno == EADDRINUSE;
        Log::Error("Cannot listen on " + std::string(kLoopback) + ":" + std::to_string(options_.port) +
                   (portInUse_ ? ": the port is already in use" : ""));
        port_ = 0;
        return false;
    }
    listener_ = std::thread([this] {
        server_->listen_after_bind();
        listenerDone_ = true;
    });
    // stop() only acts on a running server; until the loop runs, a Stop() would be lost and Wait() hang.
    while (!server_->is_running() && !listenerDone_)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void AssetHost::Wait() {
    if (listener_.joinable()) listener_.join();
}

void AssetHost::Stop() {
    server_->stop();
    Wait();
}

void AssetHost::LogRequest(const httplib::Request& request, const httplib::Response& response) const {
    std::string line = request.method + " " + Printable(request.path) + " " + std::to_string(response.status);
    if (response.has_header("Content-Length"))
        line += " " + response.get_header_value("Content-Length") + " bytes";
    Log::Info(line);
}

}  // namespace assethost
