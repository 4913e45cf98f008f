// Serves the regular files under one root folder for GET and HEAD, streamed with their length so clients
// can show progress, and refuses any path that would leave the root.
#pragma once

#include <filesystem>
#include <string_view>

#include "tools/assethost/FaultInjector.h"
#include "tools/assethost/HttplibFwd.h"

namespace assethost {

enum class PathCheck { File, Missing, Refused };

struct ResolvedPath {
    PathCheck check = PathCheck::Missing;
    std::filesystem::path file;
};

class StaticFiles {
  public:
    // root must be canonical (see std::filesystem::canonical).
    StaticFiles(std::filesystem::path root, const FaultInjector& faults);

    // Maps a decoded request path ("/uploads/a.hd") to a regular file under the root. Refused: "..", a path
    // that is absolute once its leading slash is gone, or one that resolves outside the root (symbolic links
    // included); Missing: nothing there, or not a regular file.
    ResolvedPath Resolve(std::string_view requestPath) const;

    // Adds catch-all routes: GET and HEAD serve files, other methods on a file answer 405. Routes added
    // before these take precedence.
    void AddRoutes(httplib::Server& server) const;

    void Serve(const httplib::Request& request, httplib::Response& response) const;
    void RefuseMethod(const httplib::Request& request, httplib::Response& response) const;

  private:
    std::filesystem::path root_;
    const FaultInjector& faults_;
};

}  // namespace assethost
