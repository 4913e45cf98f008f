// The game server's API on the local host: login (form with the sign-in service's access token of that
// player as its bearer token, answers a signed bearer token of the game server's own), the player's
// stored progress (form, bearer token), the progress push (JSON, bearer token and cookie) and the
// advert settings. A bad, expired or missing token, or one issued to another player, is answered
// {"statusCode":401}.
#pragma once

#include "tools/assethost/HttplibFwd.h"
#include "tools/assethost/OnlineServicesOptions.h"
#include "tools/assethost/PlayerStore.h"
#include "tools/assethost/SignInRoutes.h"
#include "tools/assethost/TokenSigner.h"

namespace assethost {

class GameServerRoutes {
  public:
    GameServerRoutes(const OnlineServicesOptions& options, PlayerStore& store, const TokenSigner& signer,
                     const SignInRoutes& signIn)
        : options_(options), store_(store), signer_(signer), signIn_(signIn) {}

    void AddRoutes(httplib::Server& server) const;

    void Login(const httplib::Request& request, httplib::Response& response) const;
    void GetPlayerData(const httplib::Request& request, httplib::Response& response) const;
    void UpdatePlayerData(const httplib::Request& request, httplib::Response& response) const;
    void GetAdConfig(const httplib::Request& request, httplib::Response& response) const;

  private:
    // The player the request's bearer token was issued to; none for a bad, expired or missing one.
    std::optional<std::string> TokenPlayer(const httplib::Request& request) const;
    // Answers with the injected API status; true when it did.
    bool AnswerInjectedStatus(httplib::Response& response) const;

    const OnlineServicesOptions& options_;
    PlayerStore& store_;
    const TokenSigner& signer_;
    const SignInRoutes& signIn_;
};

}  // namespace assethost
