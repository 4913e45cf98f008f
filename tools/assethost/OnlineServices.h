// The outside services that the game signs in with and keeps its progress on, as routes of the local
// host: the game server and the social network's sign-in provider, with their state (the player
// database and the token key) in the host's state folder.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "tools/assethost/GameServerRoutes.h"
#include "tools/assethost/HttplibFwd.h"
#include "tools/assethost/OnlineServicesOptions.h"
#include "tools/assethost/PlayerStore.h"
#include "tools/assethost/SignInRoutes.h"
#include "tools/assethost/TokenSigner.h"

namespace assethost {

class OnlineServices {
  public:
    // None, logged, when the state folder cannot hold the database or the key.
    static std::unique_ptr<OnlineServices> Open(const std::filesystem::path& stateDir,
                                                OnlineServicesOptions options);

    // Before the host starts, so that these routes come before the static files'.
    void AddRoutes(httplib::Server& server);
    PlayerStore& Players() { return *store_; }

  private:
    OnlineServices(OnlineServicesOptions options, std::unique_ptr<PlayerStore> store, TokenSigner signer);

    OnlineServicesOptions options_;
    std::unique_ptr<PlayerStore> store_;
    TokenSigner signer_;
    SignInRoutes signIn_;
    GameServerRoutes gameServer_;
};

}  // namespace assethost
