/*
 * Signs a player in through the system browser with the OAuth authorization code flow and PKCE,
 * then uses the stored token for graph calls. A sign-in listens on a loopback port, opens the
 * provider's page, receives the redirect on a listener thread and exchanges its code for a token.
 * `BeginFrame` drives all of this: it runs queued callbacks, moves the sign-in one step and
 * delivers finished graph calls. Only the redirect crosses threads, under the sign-in's mutex.
 * `Init` must be followed by one `BeginFrame` before signing in or calling the graph can work.
 */
#include "engine/social/SocialSdk.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/io/JsonNode.h"
#include "engine/io/JsonWriter.h"
#include "engine/io/SecureStore.h"
#include "engine/net/PercentEncoding.h"
#include "engine/net/WebClient.h"

namespace engine {
namespace {

// Base64 in the URL alphabet without padding, so the text can stand in a query as it is.
std::string Base64Url(const unsigned char* bytes, size_t size) {
    // Four characters for every three bytes begun, plus one for the terminating zero that
    // `EVP_EncodeBlock` writes. For 32 bytes that is 4 * 11 + 1 = 45; the resize leaves 44
    // characters, and dropping the one '=' leaves 43.
    std::string out(4 * ((size + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(size));
    out.resize(static_cast<size_t>(length));
    while (!out.empty() && out.back() == '=') out.pop_back();
    for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
    return out;
}

// 32 random bytes become 43 characters, the shortest PKCE verifier allowed. None when OpenSSL
// cannot supply random bytes, which must stop the sign-in.
std::optional<std::string> RandomText() {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return std::nullopt;
    return Base64Url(bytes, sizeof bytes);
}

// The hash is taken over the verifier's text, not over the random bytes behind it, because the
// provider hashes the text it later receives.
std::string Challenge(const std::string& verifier) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
    return Base64Url(digest, sizeof digest);
}

// A separator is added only once `out` holds something: "a" and "b" give "a,b", while an empty
// first part leaves no leading separator.
std::string Joined(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : std::string(1, separator)) + part;
    return out;
}

// The provider's own description of a refused call, else the transport's.
std::string ErrorOf(const WebRequest& request) {
    std::string parseError;
    const std::optional<JsonNode> body = JsonNode::Parse(request.text(), &parseError);
    // Handles both shapes of "error": an object with a "message", as graph calls tend to give, and
    // the plain string of an OAuth token reply. A body that is not JSON falls through to the
    // transport's text.
    const JsonNode error = body ? (*body)["error"] : JsonNode();
    if (error["message"].IsString()) return error["message"].AsString();
    if (error.IsString()) return error.AsString();
    return request.error();
}

// The account id of a token reply as text; providers send it as a string or as a number.
std::string AccountId(const JsonNode& reply) {
    const JsonNode id = reply["user_id"];
    if (id.IsString()) return id.AsString();
    // A whole number such as 42 becomes "42"; a missing id or one of another type gives an empty
    // text, and the sign-in still goes on.
    const std::optional<std::int64_t> number = id.AsWholeNumber();
    return number ? std::to_string(*number) : std::string();
}

constexpr const char* kClosePage =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>Spotwell</title></head>"
    "<body style=\"font-family:sans-serif;text-align:center;margin-top:4em\">"
    "<p>You can close this window and return to Spotwell.</p></body></html>";

}  // namespace

// What the loopback listener received, handed from its thread to the main thread.
struct SocialSdk::Redirect {
    // A parameter that the redirect lacks is an empty text here.
    std::string code;
    std::string state;
    std::string error;
    std::string errorDescription;
};

// One sign-in from the opened browser to its result. The listener thread holds a plain pointer to
// this object, so it must stay at one address and outlive that thread.
struct SocialSdk::Login {
    // Tells this sign-in from a later one when a report about the browser arrives late.
    unsigned number = 0;
    std::string verifier;
    std::string state;
    std::string redirectUri;
    std::vector<std::string> permissions;
    std::function<void(const SocialLoginResult&)> callback;
    std::chrono::steady_clock::time_point deadline;
    httplib::Server listener;
    std::thread thread;
    // Set when the listening loop returns, so the wait for its start also ends if it never ran.
    std::atomic<bool> listenerDone{false};
    std::mutex mutex;
    std::optional<Redirect> redirect;
    std::shared_ptr<WebRequest> tokenRequest;

    // Joins before the members go: the thread uses the listener and the mutex, and destroying a
    // joinable `std::thread` ends the process.
    ~Login() { StopListening(); }
    void StopListening() {
        listener.stop();
        // The check lets this run a second time, as it does when the destructor follows an earlier
        // stop.
        if (thread.joinable()) thread.join();
    }
};

SocialSdk::SocialSdk(WebClient& web, SecureStore& credentials, UrlOpener openUrl)
    : web_(web), credentials_(credentials), openUrl_(std::move(openUrl)) {}

// Defaulted here because destroying `login_` needs the complete `Login`. Callbacks still queued
// are dropped without being called.
SocialSdk::~SocialSdk() = default;

void SocialSdk::Init(SocialConfig config, std::function<void()> onInitComplete, HideHandler onHide) {
    config_ = std::move(config);
    onHide_ = std::move(onHide);
    // The configuration is stored at once, but `initialized_` turns true only when this job runs,
    // so a sign-in before the next `BeginFrame` is refused. `shareUrl` is not required here, and a
    // later `Init` does not turn the flag off again.
    nextFrame_.push_back([this, onInitComplete = std::move(onInitComplete)] {
        initialized_ = initialized_ || (!config_.appId.empty() && !config_.authorizeUrl.empty() &&
                                        !config_.tokenUrl.empty() && !config_.graphUrl.empty());
        if (onInitComplete) onInitComplete();
    });
}

// The stored token, if it can still be used. An entry that is missing, malformed, without an
// expiry or past it gives none, and the entry itself is left in the store.
std::optional<std::string> SocialSdk::AccessTokenValue() const {
    const std::optional<std::string> stored = credentials_.Get(ACCESS_TOKEN_KEY);
    if (!stored) return std::nullopt;
    std::string parseError;
    const std::optional<JsonNode> entry = JsonNode::Parse(*stored, &parseError);
    if (!entry || !(*entry)["token"].IsString()) return std::nullopt;
    const std::optional<std::int64_t> expires = (*entry)["expires"].AsWholeNumber();
    if (!expires || std::chrono::system_clock::from_time_t(static_cast<std::time_t>(*expires)) <=
                        std::chrono::system_clock::now())
        return std::nullopt;
    return (*entry)["token"].AsString();
}

// `AccessTokenValue` decides whether the entry counts; it is then parsed again for the other
// fields.
std::optional<SocialAccessToken> SocialSdk::CurrentAccessToken() const {
    std::optional<std::string> value = AccessTokenValue();
    if (!value) return std::nullopt;
    std::string parseError;
    const JsonNode entry =
        JsonNode::Parse(*credentials_.Get(ACCESS_TOKEN_KEY), &parseError).value_or(JsonNode());
    SocialAccessToken token;
    token.tokenString = std::move(*value);
    token.userId = entry["userId"].IsString() ? entry["userId"].AsString() : std::string();
    token.expires = std::chrono::system_clock::from_time_t(
        static_cast<std::time_t>(entry["expires"].AsWholeNumber().value_or(0)));
    const JsonNode permissions = entry["permissions"];
    for (std::size_t i = 0; i < permissions.Size(); ++i)
        if (permissions[i].IsString()) token.permissions.push_back(permissions[i].AsString());
    return token;
}

void SocialSdk::StoreToken(const std::string& accessToken, const std::string& userId,
                           const std::vector<std::string>& permissions, long expiresIn) {
    // The provider gives a lifetime, but the store keeps a point in time in whole Unix seconds, so
    // it still holds after a restart. Received at 1,000,000 with 3600 to live, the token expires
    // at 1,003,600. The wall clock is used for that reason.
    const auto expires = std::chrono::system_clock::now() + std::chrono::seconds(expiresIn);
    std::string entry;
    JsonWriter writer(entry);
    writer.BeginObject();
    writer.Key("token");
    writer.String(accessToken);
    writer.Key("userId");
    writer.String(userId);
    writer.Key("permissions");
    writer.BeginArray();
    for (const std::string& permission : permissions) writer.String(permission);
    writer.EndArray();
    writer.Key("expires");
    writer.Int(static_cast<std::int64_t>(std::chrono::system_clock::to_time_t(expires)));
    writer.EndObject();
    credentials_.Set(ACCESS_TOKEN_KEY, entry);
}

// Removes the local entry only; the provider is not contacted, and a sign-in under way goes on.
void SocialSdk::LogOut() { credentials_.Delete(ACCESS_TOKEN_KEY); }

// Everything that can fail locally comes before `login_` is set, so a failure leaves no sign-in
// behind. The outcome reaches `callback` through the frame queue, not during this call.
void SocialSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                         std::function<void(const SocialLoginResult&)> callback) {
    // Queues a copy of the callback, so the caller is not called back from inside its own call. It
    // needs `callback` not yet moved from.
    auto fail = [this, &callback](std::string error) {
        nextFrame_.push_back([callback, error] {
            if (callback) callback(SocialLoginResult{false, error});
        });
    };
    if (!initialized_) return fail("The SDK is not initialised");
    if (login_) return fail("A sign-in is already in progress");
    auto login = std::make_unique<Login>();
    // Two independent secrets: the state travels through the browser and must come back unchanged,
    // while the verifier stays here until the token exchange and only its hash goes into the URL.
    const std::optional<std::string> verifier = RandomText();
    const std::optional<std::string> state = RandomText();
    if (!verifier || !state) return fail("No random bytes for the sign-in");
    login->number = ++logins_;
    login->verifier = *verifier;
    login->state = *state;
    login->permissions = std::move(permissions);
    // Stays valid when the `unique_ptr` moves into `login_`, since the object itself does not
    // move.
    Login* raw = login.get();
    login->listener.Get("/callback", [raw](const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard lock(raw->mutex);
            // Runs on the listener's thread. The first request wins, so reloading the page cannot
            // replace a reply the main thread may already be reading.
            if (!raw->redirect)
                raw->redirect =
                    Redirect{request.get_param_value("code"), request.get_param_value("state"),
                             request.get_param_value("error"), request.get_param_value("error_description")};
        }
        response.set_content(kClosePage, "text/html; charset=utf-8");
    });
    const int port = login->listener.bind_to_any_port("127.0.0.1");
    if (port <= 0) return fail("Cannot listen on a loopback port for the sign-in");
    login->thread = std::thread([raw] {
        raw->listener.listen_after_bind();
        raw->listenerDone = true;
    });
    // stop() only reaches a running loop; one that started after it would never end.
    while (!login->listener.is_running() && !login->listenerDone) std::this_thread::yield();
    // Kept because the token exchange must repeat exactly the address sent to the authorize page.
    login->redirectUri = "http://127.0.0.1:" + std::to_string(port) + "/callback";
    // A steady clock, so setting the system time neither shortens nor prolongs the wait.
    login->deadline = std::chrono::steady_clock::now() + config_.signInTimeout;
    const std::string url = config_.authorizeUrl +
                            "?response_type=code&client_id=" + engine::PercentEncoded(config_.appId) +
                            "&redirect_uri=" + engine::PercentEncoded(login->redirectUri) +
                            "&scope=" + engine::PercentEncoded(Joined(login->permissions, ',')) +
                            "&state=" + engine::PercentEncoded(login->state) +
                            "&code_challenge=" + Challenge(login->verifier) + "&code_challenge_method=S256";
    // Taken only now: a failure above still reports through `callback`.
    login->callback = std::move(callback);
    // Must come before the browser is opened: the failure paths below end the sign-in through
    // `login_`.
    login_ = std::move(login);
    if (onHide_) onHide_(false);
    // A browser that starts and then gives up would leave the player waiting for nothing.
    auto browserFailed = [this, alive = std::weak_ptr<bool>(alive_), number = login_->number] {
        // `alive` is tested first, as the other tests read members of an SDK that may be gone. The
        // number then rejects a report about a sign-in that has since been replaced.
        if (alive.expired() || !login_ || login_->number != number) return;
        FinishLogin(SocialLoginResult{false, "The browser could not open the sign-in page"});
    };
    if (!openUrl_ || !openUrl_(url, browserFailed))
        FinishLogin(SocialLoginResult{false, "Cannot open the browser"});
}

bool SocialSdk::CancelLogin() {
    if (!login_) return false;
    // In a login result the leading true marks a cancel; an error carries false and a text, and a
    // success carries neither.
    FinishLogin(SocialLoginResult{true, ""});
    return true;
}

std::string SocialSdk::PendingRedirectUri() const { return login_ ? login_->redirectUri : std::string(); }

// Needs a sign-in in progress. `login_` is emptied first, so the hide handler and the callback
// already find none and may start another. Stopping the listener waits for its thread, and the
// sign-in with its token request is destroyed on return.
void SocialSdk::FinishLogin(const SocialLoginResult& result) {
    std::unique_ptr<Login> login = std::move(login_);
    login->StopListening();
    if (onHide_) onHide_(true);
    auto callback = std::move(login->callback);
    nextFrame_.push_back([callback, result] {
        if (callback) callback(result);
    });
}

void SocialSdk::AdvanceLogin() {
    if (!login_) return;
    // Once the code is being exchanged, the redirect and the deadline no longer matter.
    if (login_->tokenRequest) return TakeTokenReply();
    std::optional<Redirect> redirect;
    {
        // The copy is made under the lock and the lock released before `StopListening`. Joining
        // while holding it could deadlock with a handler waiting for the same mutex.
        std::lock_guard lock(login_->mutex);
        redirect = login_->redirect;
    }
    if (!redirect) {
        // The deadline limits only the wait for the redirect, and running out counts as a cancel,
        // not an error.
        if (std::chrono::steady_clock::now() >= login_->deadline)
            FinishLogin(SocialLoginResult{true, "The sign-in timed out"});
        return;
    }
    login_->StopListening();
    // Checked before the error and the code are looked at: a reply with another state does not
    // belong to this sign-in, so nothing else in it is used.
    if (redirect->state != login_->state)
        return FinishLogin(SocialLoginResult{false, "The sign-in reply did not match"});
    // OAuth's code for a player who refused, which is reported as a cancel.
    if (redirect->error == "access_denied") return FinishLogin(SocialLoginResult{true, ""});
    if (!redirect->error.empty())
        return FinishLogin(SocialLoginResult{
            false, redirect->errorDescription.empty() ? redirect->error : redirect->errorDescription});
    if (redirect->code.empty())
        return FinishLogin(SocialLoginResult{false, "The sign-in reply held no code"});
    ExchangeCode(redirect->code);
}

// The provider hashes the verifier and compares it with the challenge from the authorize page, so
// a code alone is not enough to get a token. `login_->tokenRequest` being set is what switches
// `AdvanceLogin` to waiting for the reply.
void SocialSdk::ExchangeCode(const std::string& code) {
    login_->tokenRequest = web_.PostForm(config_.tokenUrl, {{"grant_type", "authorization_code"},
                                                            {"code", code},
                                                            {"redirect_uri", login_->redirectUri},
                                                            {"client_id", config_.appId},
                                                            {"code_verifier", login_->verifier}});
}

void SocialSdk::TakeTokenReply() {
    // Refers into `login_`, which `FinishLogin` destroys, so whatever is needed from the reply is
    // taken before that call.
    const WebRequest& request = *login_->tokenRequest;
    if (!request.IsDone()) return;
    if (request.result() != WebResult::Success)
        return FinishLogin(SocialLoginResult{false, "The token exchange failed: " + ErrorOf(request)});
    std::string parseError;
    const JsonNode reply = JsonNode::Parse(request.text(), &parseError).value_or(JsonNode());
    const JsonNode accessToken = reply["access_token"];
    if (!accessToken.IsString() || accessToken.AsString().empty())
        return FinishLogin(SocialLoginResult{false, "The token reply held no access token"});
    // Without a whole-number lifetime the token is taken to last an hour.
    const long expiresIn = static_cast<long>(reply["expires_in"].AsWholeNumber().value_or(3600));
    // The permissions stored are the ones asked for; the reply's own list is not consulted.
    // Storing comes first because `FinishLogin` ends the life of `login_`.
    StoreToken(accessToken.AsString(), AccountId(reply), login_->permissions, expiresIn);
    FinishLogin(SocialLoginResult{});
}

// Both outcomes reach the callback from `BeginFrame`: a missing or expired token through the
// queue, a sent request once it is done.
void SocialSdk::Api(const std::string& query, std::function<void(const SocialGraphResult&)> callback) {
    const std::optional<std::string> token = initialized_ ? AccessTokenValue() : std::nullopt;
    if (!token) {
        nextFrame_.push_back([callback] {
            if (callback) callback(SocialGraphResult{"No access token", ""});
        });
        return;
    }
    // "/me" and "me" lead to the same address, so `graphUrl` has to bring its own closing slash.
    const std::string path = !query.empty() && query.front() == '/' ? query.substr(1) : query;
    graphCalls_.push_back(
        {web_.Get(config_.graphUrl + path, {{"Authorization", "Bearer " + *token}}), std::move(callback)});
}

// Success means only that the share page was opened; whether the player shared anything is not
// known here. A browser that fails after starting is not reported either, as no handler is passed
// for it.
void SocialSdk::ShareLink(const std::string& contentUrl, const std::string& title,
                          const std::string& description, const std::string& pictureUrl,
                          std::function<void(const SocialShareResult&)> callback) {
    const std::string url = config_.shareUrl + "?app_id=" + engine::PercentEncoded(config_.appId) +
                            "&href=" + engine::PercentEncoded(contentUrl) +
                            "&title=" + engine::PercentEncoded(title) +
                            "&description=" + engine::PercentEncoded(description) +
                            "&picture=" + engine::PercentEncoded(pictureUrl);
    const bool opened = initialized_ && !config_.shareUrl.empty() && openUrl_ && openUrl_(url, nullptr);
    nextFrame_.push_back([callback, opened] {
        if (callback) callback(SocialShareResult{false, opened ? "" : "Cannot open the share page", ""});
    });
}

void SocialSdk::BeginFrame() {
    std::vector<std::function<void()>> due;
    // Swapped out before running, so a job that queues another neither disturbs this loop nor runs
    // it in the same frame.
    due.swap(nextFrame_);
    for (auto& job : due) job();
    AdvanceLogin();
    std::vector<GraphCall> pending;
    // Callbacks below may call `Api`, which appends to `graphCalls_`; looping over a separate list
    // keeps that from invalidating the loop.
    pending.swap(graphCalls_);
    for (GraphCall& call : pending) {
        if (!call.request->IsDone()) {
            // Unfinished calls go back to be looked at again next frame.
            graphCalls_.push_back(std::move(call));
            continue;
        }
        SocialGraphResult result;
        if (call.request->result() == WebResult::Success)
            result.rawResult = call.request->text();
        else
            result.error = ErrorOf(*call.request);
        if (call.callback) call.callback(result);
    }
}

// Counts a sign-in and unanswered graph calls, but not callbacks waiting in `nextFrame_`, which
// need only another `BeginFrame`.
bool SocialSdk::AwaitsOutsideWork() const { return login_ != nullptr || !graphCalls_.empty(); }

}  // namespace engine
