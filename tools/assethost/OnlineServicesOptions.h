// The command-line flags of the host's game server and sign-in provider, with the faults that tests
// switch on: early token expiry, refused logins, API error replies and sign-in outcomes.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace assethost {

struct OnlineServicesOptions {
    // How long a game-server token stays valid.
    long tokenLifetimeSeconds = 30L * 24 * 3600;
    // Every login is answered 400 with an error body.
    bool refuseLogin = false;
    // Logins are answered 200 with the account but no token.
    bool loginWithoutJwt = false;
    // Non-zero: every game-server request is answered with this status and a JSON error body.
    int apiStatus = 0;
    // The "Cookie" header value that a progress push must carry.
    std::string cookie = "spotwell sync key1";
    // Any of "cancel", "fail", "no-email", "no-name".
    std::set<std::string> signInFaults;
};

extern const char* const kOnlineServicesUsage;

bool IsOnlineServicesFlag(const std::string& flag);
// `value` gives the flag's value, or none when there is none; returns the error text on failure.
std::optional<std::string> ParseOnlineServicesFlag(const std::string& flag,
                                                   const std::function<std::optional<std::string>()>& value,
                                                   bool hasInlineValue, OnlineServicesOptions& options);

}  // namespace assethost
