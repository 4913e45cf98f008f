// The cloud-storage bucket on the local host: "GET /storage/download-url?path=<object path>" answers
// {"downloadUrl": "https://127.0.0.1:<port>/..."} for an object the host holds and 404 for one it
// does not, as a storage service hands out download addresses. The bucket's production bundles
// ("/AssetBundles/Production/<Platform>/...") are the files the game downloads from
// "/uploads/assetbundles/<platform>/..."; any other object is a file under "/storage/".
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tools/assethost/FaultInjector.h"
#include "tools/assethost/HttplibFwd.h"
#include "tools/assethost/StaticFiles.h"

namespace assethost {

class StorageRoutes {
  public:
    // `root` is the host's root folder; `port` gives the bound port once the host has started.
    StorageRoutes(const std::filesystem::path& root, std::function<int()> port);

    // The web path that serves an object ("/uploads/assetbundles/android/x.hd"); none for a path that
    // does not start with "/" or holds "..".
    static std::optional<std::string> WebPathOf(std::string_view objectPath);

    // Routes added before the static files' catch-all routes take precedence over them.
    void AddRoutes(httplib::Server& server) const;
    void AnswerDownloadUrl(const httplib::Request& request, httplib::Response& response) const;

  private:
    // Only resolves paths; no reply of its own goes out, so it needs no faults.
    FaultInjector noFaults_{FaultSettings{}};
    std::optional<StaticFiles> files_;
    std::function<int()> port_;
};

}  // namespace assethost
