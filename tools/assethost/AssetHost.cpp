// Wires the server: faults before routing, the optional request log, static files as the last routes.
#include "tools/assethost/AssetHost.h"

#include <cctype>
#include <chrono>
#include <string>

#include "engine/core/Log.h"

namespace assethost {
namespace {

namespace fs = std::filesystem;
using engine::Log;

constexpr const char* kLoopback = "127.0.0.1";

// A decoded path may hold control characters; the log keeps one line per request.
std::string Printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return out;
}

}  // namespace

AssetHost::AssetHost(HostOptions options, const CertificateAuthority& authority)
    : options_(std::move(options)),
      faults_(options_.faults),
      server_(authority.ServerCertificate(), authority.ServerKey()) {}

AssetHost::~AssetHost() { Stop(); }

bool AssetHost::Start() {
    std::error_code error;
    const fs::path root = fs::canonical(options_.root, error);
    if (error || !fs::is_directory(root)) {
        Log::Error("The root folder " + options_.root.string() + " does not exist");
        return false;
    }
    if (!server_.is_valid()) {
        Log::Error("The TLS server could not take its certificate and key");
        return false;
    }
    FaultInjector::TrackConnections(server_.ssl_context());
    // TLS writes its handshake tail and small replies as separate records; with Nagle each would wait out the
    // client's delayed acknowledgement (about 40 ms a request).
    server_.set_tcp_nodelay(true);
    server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
        return faults_.AnswerBeforeRouting(response) ? httplib::Server::HandlerResponse::Handled
                                                     : httplib::Server::HandlerResponse::Unhandled;
    });
    if (options_.logRequests) {
        server_.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
            LogRequest(request, response);
        });
    }
    files_.emplace(root, faults_);
    files_->AddRoutes(server_);

    port_ = options_.port == 0 ? server_.bind_to_any_port(kLoopback)
                               : (server_.bind_to_port(kLoopback, options_.port) ? options_.port : -1);
    if (port_ <= 0) {
        Log::Error("Cannot listen on " + std::string(kLoopback) + ":" + std::to_string(options_.port));
        port_ = 0;
        return false;
    }
    listener_ = std::thread([this] {
        server_.listen_after_bind();
        listenerDone_ = true;
    });
    // stop() only acts on a running server; until the loop runs, a Stop() would be lost and Wait() hang.
    while (!server_.is_running() && !listenerDone_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void AssetHost::Wait() {
    if (listener_.joinable()) listener_.join();
}

void AssetHost::Stop() {
    server_.stop();
    Wait();
}

void AssetHost::LogRequest(const httplib::Request& request, const httplib::Response& response) const {
    std::string line = request.method + " " + Printable(request.path) + " " + std::to_string(response.status);
    if (response.has_header("Content-Length"))
        line += " " + response.get_header_value("Content-Length") + " bytes";
    Log::Info(line);
}

}  // namespace assethost
