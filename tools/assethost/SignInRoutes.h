// The social network's sign-in on the local host, the desktop way: the authorization code flow with
// PKCE (S256) to a loopback redirect. "/oauth/authorize" shows the authorization page (a test account
// to pick, Continue and Cancel), "/oauth/token" trades a code and its verifier for an access token,
// and "/graph/me" answers the signed-in account's profile for that token.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/assethost/HttplibFwd.h"
#include "tools/assethost/OnlineServicesOptions.h"
#include "tools/assethost/TokenSigner.h"

namespace assethost {

struct TestAccount {
    std::string key;
    std::string id;
    std::string name;
    std::string email;
};

class SignInRoutes {
  public:
    SignInRoutes(const OnlineServicesOptions& options, const TokenSigner& signer)
        : options_(options), signer_(signer) {}

    // "ada", "ben" and "odd" (whose id holds "/", "?" and "#").
    static const std::vector<TestAccount>& Accounts();
    // The audience of this service's access tokens, which no other service's tokens carry.
    static constexpr const char* kAccessTokenAudience = "social-graph";

    void AddRoutes(httplib::Server& server);

    // The account an access token of this service was issued to; none for a bad, expired or foreign one.
    std::optional<std::string> AccessTokenAccount(const std::string& accessToken) const;

    void AuthorizationPage(const httplib::Request& request, httplib::Response& response) const;
    void Decide(const httplib::Request& request, httplib::Response& response);
    void Token(const httplib::Request& request, httplib::Response& response);
    void Me(const httplib::Request& request, httplib::Response& response) const;
    void Friends(const httplib::Request& request, httplib::Response& response) const;

  private:
    struct PendingCode {
        std::string accountId;
        std::string clientId;
        std::string redirectUri;
        std::string challenge;
        std::chrono::steady_clock::time_point expires;
    };

    const TestAccount* AccountOfToken(const httplib::Request& request) const;

    const OnlineServicesOptions& options_;
    const TokenSigner& signer_;
    std::mutex mutex_;
    std::map<std::string, PendingCode> codes_;
};

}  // namespace assethost
