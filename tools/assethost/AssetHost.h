// The local asset host: HTTPS on 127.0.0.1 serving a root folder, with fault injection for tests. Other
// services (the game server's API) add their routes on Server() before Start(); static files answer every
// request those routes leave, and the faults apply to all of them.
#pragma once

#include <atomic>
#include <optional>
#include <thread>

#include <httplib.h>

#include "tools/assethost/CertificateAuthority.h"
#include "tools/assethost/FaultInjector.h"
#include "tools/assethost/HostOptions.h"
#include "tools/assethost/StaticFiles.h"

namespace assethost {

class AssetHost {
  public:
    AssetHost(HostOptions options, const CertificateAuthority& authority);
    ~AssetHost();
    AssetHost(const AssetHost&) = delete;
    AssetHost& operator=(const AssetHost&) = delete;

    httplib::SSLServer& Server() { return server_; }

    // Binds 127.0.0.1 on the configured port (0 picks a free one) and serves on a thread of its own. False,
    // logged, when the root is not a folder or the port cannot be bound.
    bool Start();
    // The bound port, once started.
    int Port() const { return port_; }
    // Blocks until the host stops. Wait and Stop belong to the thread that called Start.
    void Wait();
    void Stop();

  private:
    void LogRequest(const httplib::Request& request, const httplib::Response& response) const;

    HostOptions options_;
    FaultInjector faults_;
    httplib::SSLServer server_;
    std::optional<StaticFiles> files_;
    std::thread listener_;
    std::atomic<bool> listenerDone_{false};
    int port_ = 0;
};

}  // namespace assethost
