// The sign-in redirect: the query the browser brings back to the game's loopback listener, read by
// the real listener and judged by the sign-in's own checks. "STATE" in an input stands for the
// sign-in's state, so that inputs can get past the state check to the code and error handling.
#include <chrono>
#include <string>

#include <httplib.h>

#include "engine/io/SecureStore.h"
#include "engine/net/WebClient.h"
#include "engine/social/SocialSdk.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::string QueryValue(const std::string& url, const std::string& name) {
    const size_t at = url.find("&" + name + "=");
    if (at == std::string::npos) return {};
    const size_t start = at + name.size() + 2;
    return url.substr(start, url.find('&', start) - start);
}

std::string WithState(std::string query, const std::string& state) {
    for (size_t at = query.find("STATE"); at != std::string::npos;
         at = query.find("STATE", at + state.size()))
        query.replace(at, 5, state);
    return query;
}

// The SDK for the whole run; its token exchange goes to a closed loopback port.
struct Bed {
    Bed() {
        engine::SocialConfig config;
        config.appId = "fuzz-app";
        config.authorizeUrl = "https://127.0.0.1:9/oauth/authorize";
        config.tokenUrl = "https://127.0.0.1:9/oauth/token";
        config.graphUrl = "https://127.0.0.1:9/graph/";
        sdk.Init(config, nullptr, nullptr);
        sdk.BeginFrame();
    }
    engine::WebClient web;
    engine::SecureStore credentials{fuzz::ScratchFile("credentials.json", {})};
    std::string opened;
    engine::SocialSdk sdk{web, credentials, [this](const std::string& url, std::function<void()>) {
                              opened = url;
                              return true;
                          }};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    static Bed bed;
    bool reported = false;
    bed.sdk.LogInWithReadPermissions({"public_profile"},
                                     [&reported](const engine::SocialLoginResult&) { reported = true; });
    const std::string redirect = bed.sdk.PendingRedirectUri();
    if (redirect.empty()) return 0;
    httplib::Client browser(redirect.substr(0, redirect.find("/callback")));
    browser.set_connection_timeout(std::chrono::seconds(2));
    const std::string state = QueryValue(bed.opened, "state");
    const httplib::Result reply =
        browser.Get("/callback?" + WithState(std::string(fuzz::Text(data, size)), state));
    // A request the listener could not read leaves the sign-in waiting, as a browser closed by the
    // player would; the next input needs a sign-in of its own.
    if (!reply || reply->status != 200) bed.sdk.CancelLogin();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!reported && std::chrono::steady_clock::now() < deadline) {
        bed.sdk.BeginFrame();
        bed.web.WaitAndPump(5);
    }
    return 0;
}
