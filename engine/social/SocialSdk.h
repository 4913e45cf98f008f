// The social network's SDK on the desktop: sign-in by the OAuth 2.0 authorization code flow with
// PKCE through the system browser and a loopback redirect (RFC 7636, RFC 8252), graph requests with
// the access token, sign-out and app-activation events. The access token lives in the credential
// store. Every completion runs on the main thread in a later frame (the engine calls BeginFrame).
// Neither the access token nor the PKCE verifier is ever logged or put in an error text.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

class SecureStore;
class WebClient;
class WebRequest;

struct SocialConfig {
    // The client identifier the provider knows the game by.
    std::string appId;
    std::string authorizeUrl;
    std::string tokenUrl;
    // Graph queries are appended to it ("me?fields=id" gives <graphUrl>me?fields=id).
    std::string graphUrl;
    std::string shareUrl;
    std::string graphApiVersion = "v1.0";
    // A sign-in whose browser never comes back ends as cancelled after this long.
    std::chrono::seconds signInTimeout{300};
};

struct SocialLoginResult {
    bool cancelled = false;
    // Empty on success and for a plain cancellation.
    std::string error;
};

struct SocialGraphResult {
    std::string error;
    std::string rawResult;
};

struct SocialShareResult {
    bool cancelled = false;
    std::string error;
    std::string postId;
};

struct SocialAccessToken {
    // The bearer text that proves the sign-in to the provider's partners; never logged.
    std::string tokenString;
    std::string userId;
    std::vector<std::string> permissions;
    std::chrono::system_clock::time_point expires;
};

class SocialSdk : public FrameSystem {
  public:
    // (isGameShown): false when the SDK's own screens (the browser) take the player away.
    using HideHandler = std::function<void(bool)>;
    // Hands the address to the browser: false when it could not; `failed` hears later when the
    // browser could not open it after all.
    using UrlOpener = std::function<bool(const std::string& url, std::function<void()> failed)>;

    static constexpr const char* ACCESS_TOKEN_KEY = "social-access-token";

    SocialSdk(WebClient& web, SecureStore& credentials, UrlOpener openUrl);
    ~SocialSdk() override;
    SocialSdk(const SocialSdk&) = delete;
    SocialSdk& operator=(const SocialSdk&) = delete;

    // Completes on the next frame; initialised unless the configuration lacks an address or client.
    void Init(SocialConfig config, std::function<void()> onInitComplete, HideHandler onHide);
    bool IsInitialized() const { return initialized_; }
    void ActivateApp() { ++activations_; }
    int Activations() const { return activations_; }
    const std::string& GraphApiVersion() const { return config_.graphApiVersion; }

    // A stored, unexpired access token; none otherwise.
    std::optional<SocialAccessToken> CurrentAccessToken() const;
    bool IsLoggedIn() const { return initialized_ && CurrentAccessToken().has_value(); }

    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const SocialLoginResult&)> callback);
    // Ends the sign-in under way as cancelled by the player; false when none is.
    bool CancelLogin();
    void LogOut();
    // GET of a graph query such as "me?fields=id,name".
    void Api(const std::string& query, std::function<void(const SocialGraphResult&)> callback);
    void ShareLink(const std::string& contentUrl, const std::string& title, const std::string& description,
                   const std::string& pictureUrl, std::function<void(const SocialShareResult&)> callback);

    // Runs `job` at the start of the next frame, where the SDK's completions run.
    void RunNextFrame(std::function<void()> job) { nextFrame_.push_back(std::move(job)); }

    // The loopback address a sign-in in progress waits on; empty when none is.
    std::string PendingRedirectUri() const;

    void BeginFrame() override;
    bool AwaitsOutsideWork() const override;

  private:
    struct Redirect;
    struct Login;
    struct GraphCall {
        std::shared_ptr<WebRequest> request;
        std::function<void(const SocialGraphResult&)> callback;
    };

    std::optional<std::string> AccessTokenValue() const;
    void StoreToken(const std::string& accessToken, const std::string& userId,
                    const std::vector<std::string>& permissions, long expiresIn);
    void FinishLogin(const SocialLoginResult& result);
    void AdvanceLogin();
    void ExchangeCode(const std::string& code);
    void TakeTokenReply();

    WebClient& web_;
    SecureStore& credentials_;
    UrlOpener openUrl_;
    SocialConfig config_;
    HideHandler onHide_;
    bool initialized_ = false;
    int activations_ = 0;
    std::vector<std::function<void()>> nextFrame_;
    std::unique_ptr<Login> login_;
    unsigned logins_ = 0;
    // Late reports from the browser's opener look at it, so that they never reach a dead SDK.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<GraphCall> graphCalls_;
};

}  // namespace engine
