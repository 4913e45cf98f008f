// The local host with its game server and sign-in provider as a child process on a free port. The
// state folder (player database, token key, certificate authority) is the caller's, so a restarted
// host keeps what the one before it stored.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/net/HostChild.h"

namespace onlinetest {

class GameHost {
  public:
    GameHost(std::filesystem::path stateDir, std::vector<std::string> flags = {});
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Starts again on a new port with `flags`, after stopping the running host.
    void Restart(std::vector<std::string> flags = {});
    void Stop() { child_.Stop(); }

    int port() const { return child_.port(); }
    const std::string& caFile() const { return child_.caFile(); }
    std::string Origin() const { return "https://127.0.0.1:" + std::to_string(port()); }
    const std::filesystem::path& stateDir() const { return stateDir_; }

  private:
    void Start(const std::vector<std::string>& flags);

    std::filesystem::path stateDir_;
    engine::test::HostChild child_;
};

struct HttpReply {
    long status = 0;
    std::string body;
    std::string location;
    std::string error;
};

// One request through libcurl, trusting `caFile`; redirects are followed, also to plain-HTTP
// loopback addresses (the sign-in redirect), when `follow` is set.
HttpReply HttpRequest(const std::string& url, const std::string& caFile, const std::string& formBody = {},
                      bool follow = false, const std::vector<std::string>& headers = {});

// The sign-in service's access token of a test account ("ada", "ben", "odd"), as the browser's
// sign-in and the code exchange give it to a device.
std::string SocialAccessToken(const GameHost& host, const std::string& account);

// The game server's API as another device would use it: signs in as the player (a test account),
// logs in, then pushes the progress record `dataJson` (a JSON object) or reads back the pull reply's
// text.
void SeedProgress(const GameHost& host, const std::string& socialId, const std::string& name,
                  const std::string& email, const std::string& dataJson);
std::string StoredProgressReply(const GameHost& host, const std::string& socialId, const std::string& name,
                                const std::string& email);

}  // namespace onlinetest
