// A plain HTTP server on a free loopback port in the test's own process, for replies the asset host
// does not give (echoes, redirects, odd configurations, a provider's token exchange).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace engine::test {

class LocalServer {
  public:
    explicit LocalServer(const std::function<void(httplib::Server&)>& routes);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    std::string Url(const std::string& path) const;

  private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace engine::test
