/*
 * Serves the caller's routes from a background thread; the constructor returns once the server is
 * running, so a test can send requests at once.
 */
#include "tests/engine/net/LocalServer.h"

#include <httplib.h>

namespace engine::test {

LocalServer::LocalServer(const std::function<void(httplib::Server&)>& routes)
    : server_(std::make_unique<httplib::Server>()) {
    routes(*server_);
    // Binding before the thread starts fixes the port that Url() needs.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (port_ > 0 && !server_->is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    // Stopping makes the listening call return, without which join would wait for ever.
    server_->stop();
    thread_.join();
}

std::string LocalServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace engine::test
