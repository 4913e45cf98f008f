// spotwell-host: the local asset host that the game and the test scripts download picture bundles from.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "tools/assethost/AdServer.h"
#include "tools/assethost/AssetHost.h"
#include "tools/assethost/CertificateAuthority.h"
#include "tools/assethost/HostOptions.h"
#include "tools/assethost/OnlineServices.h"
#include "tools/assethost/StorageRoutes.h"
#include "tools/assethost/StorePages.h"

namespace {

// Through a rename, so a script polling for the file never reads it half-written.
bool WritePortFile(const std::filesystem::path& file, int port) {
    std::filesystem::path temporary = file;
    temporary += ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << port << "\n";
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (!error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace assethost;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    AdServer ads(arguments);
    const assethost::ParsedOptions parsed = ParseHostOptions(arguments);
    if (parsed.outcome == ParseOutcome::Help) {
        std::cout << kHostUsage << kOnlineServicesUsage << kAdServerUsage;
        return 0;
    }
    if (parsed.outcome == ParseOutcome::Error || !ads.error().empty()) {
        std::cerr << "spotwell-host: " << (ads.error().empty() ? parsed.error : ads.error()) << "\n"
                  << kHostUsage << kOnlineServicesUsage << kAdServerUsage;
        return 2;
    }

    const std::optional<CertificateAuthority> authority =
        CertificateAuthority::LoadOrCreate(parsed.options.stateDir);
    if (!authority) return 1;
    AssetHost host(parsed.options, *authority);
    const StorageRoutes storage(parsed.options.root, [&host] { return host.Port(); });
    storage.AddRoutes(host.Server());
    const std::unique_ptr<OnlineServices> online =
        OnlineServices::Open(parsed.options.stateDir, parsed.options.online);
    if (!online) return 1;
    online->AddRoutes(host.Server());
    ads.AddRoutes(host.Server(), parsed.options.root);
    StorePages::AddRoutes(host.Server());
    // A distinct status, so that a script can tell a host already running on the port from a failure.
    if (!host.Start()) return host.PortInUse() ? 3 : 1;
    if (!parsed.options.portFile.empty() && !WritePortFile(parsed.options.portFile, host.Port())) {
        engine::Log::Error("Cannot write the port file " + parsed.options.portFile.string());
        return 1;
    }
    std::cout << "CA file: " << authority->CaFile().string() << "\n";
    std::cout << "spotwell-host listening on https://127.0.0.1:" << host.Port() << std::endl;
    host.Wait();
    return 0;
}
