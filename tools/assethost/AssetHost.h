// The local asset host: HTTPS on 127.0.0.1 serving a root folder, with fault injection for tests. Other
// services (the game server's API) add their routes on Server() before Start(); static files answer every
// request those routes leave, and the faults apply to all of them. Every request is bounded: its headers
// by time and size, its body by kMaxBodyBytes (refused with 413 as it arrives, chunked or not), and a
// kept-alive connection by a short idle time.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "tools/assethost/CertificateAuthority.h"
#include "tools/assethost/ConnectionGuard.h"
#include "tools/assethost/FaultInjector.h"
#include "tools/assethost/HostOptions.h"
#include "tools/assethost/HttplibFwd.h"
#include "tools/assethost/StaticFiles.h"

namespace assethost {

// No route takes an upload: a progress push is a few hundred KB at most.
constexpr size_t kMaxBodyBytes = 1024 * 1024;

class AssetHost {
  public:
    AssetHost(HostOptions options, const CertificateAuthority& authority, ConnectionLimits limits = {});
    ~AssetHost();
    AssetHost(const AssetHost&) = delete;
    AssetHost& operator=(const AssetHost&) = delete;

    httplib::Server& Server();

    // Binds 127.0.0.1 on the configured port (0 picks a free one) and serves on a thread of its own. False,
    // logged, when the root is not a folder or the port cannot be bound; PortInUse() then tells whether
    // another program holds the port (a second host never shares it).
    bool Start();
    bool PortInUse() const { return portInUse_; }
    // The bound port, once started.
    int Port() const { return port_; }
    // Blocks until the host stops. Wait and Stop belong to the thread that called Start.
    void Wait();
    void Stop();

  private:
    void LogRequest(const httplib::Request& request, const httplib::Response& response) const;

    HostOptions options_;
    FaultInjector faults_;
    // Outlives the server's listening, whose workers it owns.
    ConnectionGuard guard_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::optional<StaticFiles> files_;
    std::thread listener_;
    std::atomic<bool> listenerDone_{false};
    int port_ = 0;
    bool portInUse_ = false;
};

}  // namespace assethost
