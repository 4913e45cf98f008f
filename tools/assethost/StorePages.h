// The pages the rating prompt opens, as the local stand-ins for the store and the social network:
// "GET /store/apps/details?id=<app id>" (the game's store page) and "GET /social/spotwell" (the
// developer's page). Another app id is not in the store: 404.
#pragma once

#include "tools/assethost/HttplibFwd.h"

namespace assethost {

class StorePages {
  public:
    static constexpr const char* APP_ID = "com.quibrel.puzzle.spotwell";

    // Routes added before the static files' catch-all routes take precedence over them.
    static void AddRoutes(httplib::Server& server);
};

}  // namespace assethost
