// The game server's API as a hostile or slow server gives it, in the test's own process: HTTPS on a
// free loopback port with the local host's server certificate (the game trusts it as it trusts the
// host), a token for every login, the pull reply the test sets, and the push bodies in the order
// they are answered, which is the order a server that stores on answering keeps them in. The first
// push can be held unanswered until the test lets it go.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace onlinetest {

class GameHost;
class OnlineWorld;

class ScriptedGameApi {
  public:
    explicit ScriptedGameApi(const GameHost& host);
    ~ScriptedGameApi();
    ScriptedGameApi(const ScriptedGameApi&) = delete;
    ScriptedGameApi& operator=(const ScriptedGameApi&) = delete;

    std::string Origin() const;
    // The body of every pull reply from now on (status 200).
    void SetPullReply(std::string body);
    // The first push after this call is answered only at ReleaseHeldPush.
    void HoldNextPush();
    void ReleaseHeldPush();

    // Push bodies, in the order they were answered.
    std::vector<std::string> Answered() const;
    int PushesArrived() const;
    // The most pushes that were waiting for their answer at one time.
    int MostPushesInFlight() const;

  private:
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::string pullReply_ = R"({"code":200,"data":{}})";
    bool holdNext_ = false;
    bool holding_ = false;
    bool stopping_ = false;
    int arrived_ = 0;
    int inFlight_ = 0;
    int mostInFlight_ = 0;
    std::vector<std::string> answered_;
};

// Sends the world's game API requests to `origin`; sign-in and profile stay with the host.
void PointGameApiAt(OnlineWorld& world, const std::string& origin);

}  // namespace onlinetest
