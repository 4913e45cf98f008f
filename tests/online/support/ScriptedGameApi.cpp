/*
 * Runs an HTTPS server on its own thread and answers the game's login, pull and push requests from
 * values the test sets. Handlers run on the server's threads and the test calls from its own, so
 * the script, the counters and the recorded bodies are shared under one mutex. A push can be
 * parked on a condition variable until the test releases it or the server is destroyed.
 */
#include "tests/online/support/ScriptedGameApi.h"

#include <algorithm>

#include <httplib.h>

#include "core/CoreServices.h"
#include "engine/io/Settings.h"
#include "online/OnlinePlatform.h"
#include "tests/online/support/GameHost.h"
#include "tests/online/support/OnlineWorld.h"

namespace onlinetest {

ScriptedGameApi::ScriptedGameApi(const GameHost& host)
    : server_(std::make_unique<httplib::SSLServer>((host.stateDir() / "server-cert.pem").c_str(),
                                                   (host.stateDir() / "server-key.pem").c_str())) {
    server_->Post("/api/players/login", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"jwt":"scripted-token","user":{"confirmed":true,"blocked":false}})",
                             "application/json");
    });
    server_->Post("/api/players/getPlayerData", [this](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        response.set_content(pullReply_, "application/json");
    });
    server_->Post("/api/players/updatePlayerData/(.+)", [this](const httplib::Request& request,
                                                               httplib::Response& response) {
        std::unique_lock lock(mutex_);
        ++arrived_;
        mostInFlight_ = std::max(mostInFlight_, ++inFlight_);
        // The flag is cleared at once, so a single push is held. The wait gives up the mutex, so
        // others can pass: with A held and B arriving, the peak becomes 2 and B is recorded before
        // A.
        if (holdNext_) {
            holdNext_ = false;
            holding_ = true;
            released_.wait(lock, [this] { return !holding_ || stopping_; });
        }
        answered_.push_back(request.body);
        --inFlight_;
        response.set_content(R"({"code":200,"message":"Player data updated"})", "application/json");
    });
    // Binding happens before the thread starts, so the port is known for Origin as soon as
    // construction ends. A failed bind gives no positive port, and the wait for the running server
    // below is then skipped.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (port_ > 0 && !server_->is_running()) std::this_thread::yield();
}

// A held push blocks a server thread, so it is woken through the stopping flag before the server
// is stopped; otherwise the join could wait for it forever.
ScriptedGameApi::~ScriptedGameApi() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    thread_.join();
}

std::string ScriptedGameApi::Origin() const { return "https://127.0.0.1:" + std::to_string(port_); }

void ScriptedGameApi::SetPullReply(std::string body) {
    std::lock_guard lock(mutex_);
    pullReply_ = std::move(body);
}

void ScriptedGameApi::HoldNextPush() {
    std::lock_guard lock(mutex_);
    holdNext_ = true;
}

void ScriptedGameApi::ReleaseHeldPush() {
    {
        std::lock_guard lock(mutex_);
        holding_ = false;
    }
    released_.notify_all();
}

std::vector<std::string> ScriptedGameApi::Answered() const {
    std::lock_guard lock(mutex_);
    return answered_;
}

int ScriptedGameApi::PushesArrived() const {
    std::lock_guard lock(mutex_);
    return arrived_;
}

int ScriptedGameApi::MostPushesInFlight() const {
    std::lock_guard lock(mutex_);
    return mostInFlight_;
}

void PointGameApiAt(OnlineWorld& world, const std::string& origin) {
    // A fresh Settings object replaces the world's, so the definitions are made again and both
    // hosts are named.
    auto settings = std::make_unique<engine::Settings>();
    CoreServices::DefineSettings(*settings);
    OnlinePlatform::DefineSettings(*settings);
    engine::LaunchOptions options;
    options.settingsFile = (world.dataFolder / "settings.json").string();
    options.settings = {{CoreServices::API_HOST_SETTING, origin},
                        {OnlinePlatform::SOCIAL_HOST_SETTING, world.host.Origin()}};
    settings->Load(options, [](const std::string&) { return std::nullopt; });
    CoreServices::Install(*world.engine, std::move(settings));
}

}  // namespace onlinetest
