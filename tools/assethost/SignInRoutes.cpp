#include "tools/assethost/SignInRoutes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/net/PercentEncoding.h"
#include "tools/assethost/HtmlText.h"

namespace assethost {
namespace {

using nlohmann::json;

constexpr auto kCodeLifetime = std::chrono::seconds(60);
constexpr auto kAccessTokenLifetime = std::chrono::hours(24 * 60);

// RFC 8252: native apps receive the code on a loopback address over plain HTTP, on any port.
bool IsLoopbackRedirect(const std::string& uri) {
    for (const std::string prefix : {"http://127.0.0.1:", "http://[::1]:"}) {
        if (uri.rfind(prefix, 0) != 0) continue;
        size_t at = prefix.size();
        size_t digits = 0;
        while (at < uri.size() && std::isdigit(static_cast<unsigned char>(uri[at]))) ++at, ++digits;
        return digits > 0 && digits <= 5 && (at == uri.size() || uri[at] == '/');
    }
    return false;
}

// RFC 7636: 43 to 128 characters of the unreserved set.
bool IsPkceText(const std::string& text) {
    if (text.size() < 43 || text.size() > 128) return false;
    for (const unsigned char c : text)
        if (!std::isalnum(c) && c != '-' && c != '.' && c != '_' && c != '~') return false;
    return true;
}

std::string S256(const std::string& verifier) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
    return TokenSigner::Base64Url(std::string(reinterpret_cast<const char*>(digest), sizeof digest));
}

std::string RandomCode() {
    std::string bytes(32, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return TokenSigner::Base64Url(bytes);
}

// The authorization request's own fields, checked before anything is shown or redirected.
struct AuthorizationRequest {
    std::string clientId;
    std::string redirectUri;
    std::string state;
    std::string challenge;
    std::string scope;

    static std::optional<AuthorizationRequest> From(const httplib::Request& request, std::string& problem) {
        AuthorizationRequest out{request.get_param_value("client_id"),
                                 request.get_param_value("redirect_uri"), request.get_param_value("state"),
                                 request.get_param_value("code_challenge"), request.get_param_value("scope")};
        if (request.has_param("response_type") && request.get_param_value("response_type") != "code")
            problem = "Only the authorization code flow is offered.";
        else if (out.clientId.empty())
            problem = "The request names no client.";
        else if (!IsLoopbackRedirect(out.redirectUri))
            problem = "The redirect address must be a loopback address over HTTP.";
        else if (request.get_param_value("code_challenge_method") != "S256" || !IsPkceText(out.challenge))
            problem = "The request needs an S256 code challenge.";
        if (!problem.empty()) return std::nullopt;
        return out;
    }

    std::string Redirect(const std::string& query) const {
        const char separator = redirectUri.find('?') == std::string::npos ? '?' : '&';
        return redirectUri + separator + query + "&state=" + engine::PercentEncoded(state);
    }
};

void SendPage(httplib::Response& response, int status, const std::string& title, const std::string& body) {
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    response.set_header("X-Frame-Options", "DENY");
    response.set_content("<!doctype html><html><head><meta charset=\"utf-8\"><title>" + HtmlEscaped(title) +
                             "</title><style>body{font-family:sans-serif;max-width:28em;margin:3em auto}"
                             "label{display:block;margin:.6em 0}button{margin-right:1em;padding:.4em 1.2em}"
                             "</style></head><body><h1>" +
                             HtmlEscaped(title) + "</h1>" + body + "</body></html>",
                         "text/html; charset=utf-8");
}

void SendOAuthError(httplib::Response& response, int status, const std::string& error) {
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    response.set_content(json{{"error", error}}.dump(), "application/json");
}

void SendGraphError(httplib::Response& response) {
    response.status = 401;
    response.set_content(
        json{{"error",
              {{"message", "Invalid OAuth access token."}, {"type", "OAuthException"}, {"code", 190}}}}
            .dump(),
        "application/json");
}

}  // namespace

const std::vector<TestAccount>& SignInRoutes::Accounts() {
    static const std::vector<TestAccount> accounts{
        {"ada", "10001", "Ada Tester", "ada@players.test"},
        {"ben", "10002", "Ben Tester", "ben@players.test"},
        {"odd", "odd/id?with#marks", "Odd Tester", "odd@players.test"},
    };
    return accounts;
}

void SignInRoutes::AddRoutes(httplib::Server& server) {
    server.Get("/oauth/authorize",
               [this](const auto& request, auto& response) { AuthorizationPage(request, response); });
    server.Post("/oauth/authorize",
                [this](const auto& request, auto& response) { Decide(request, response); });
    server.Post("/oauth/token", [this](const auto& request, auto& response) { Token(request, response); });
    server.Get("/graph/me", [this](const auto& request, auto& response) { Me(request, response); });
    server.Get("/graph/me/friends",
               [this](const auto& request, auto& response) { Friends(request, response); });
}

void SignInRoutes::AuthorizationPage(const httplib::Request& request, httplib::Response& response) const {
    std::string problem;
    const std::optional<AuthorizationRequest> authorization = AuthorizationRequest::From(request, problem);
    if (!authorization)
        return SendPage(response, 400, "Sign-in request refused", "<p>" + HtmlEscaped(problem) + "</p>");
    auto hidden = [](const char* name, const std::string& value) {
        return std::string("<input type=\"hidden\" name=\"") + name + "\" value=\"" + HtmlEscaped(value) +
               "\">";
    };
    std::string body =
        "<p>Spotwell asks to see your public profile. Pick a test account.</p>"
        "<form method=\"post\" action=\"/oauth/authorize\">" +
        hidden("client_id", authorization->clientId) + hidden("redirect_uri", authorization->redirectUri) +
        hidden("state", authorization->state) + hidden("code_challenge", authorization->challenge) +
        hidden("code_challenge_method", "S256") + hidden("scope", authorization->scope);
    bool first = true;
    for (const TestAccount& account : Accounts()) {
        body += "<label><input type=\"radio\" name=\"account\" value=\"" + HtmlEscaped(account.key) + "\"" +
                (first ? " checked" : "") + "> " + HtmlEscaped(account.name) + " (" +
                HtmlEscaped(account.email) + ")</label>";
        first = false;
    }
    body +=
        "<p><button type=\"submit\" name=\"action\" value=\"continue\">Continue</button>"
        "<button type=\"submit\" name=\"action\" value=\"cancel\">Cancel</button></p></form>";
    SendPage(response, 200, "Sign in to Spotwell", body);
}

void SignInRoutes::Decide(const httplib::Request& request, httplib::Response& response) {
    std::string problem;
    const std::optional<AuthorizationRequest> authorization = AuthorizationRequest::From(request, problem);
    if (!authorization)
        return SendPage(response, 400, "Sign-in request refused", "<p>" + HtmlEscaped(problem) + "</p>");
    const std::string key = request.get_param_value("account");
    const auto account = std::find_if(Accounts().begin(), Accounts().end(),
                                      [&key](const TestAccount& candidate) { return candidate.key == key; });
    std::string query;
    if (request.get_param_value("action") != "continue" || options_.signInFaults.contains("cancel")) {
        query = "error=access_denied&error_description=" +
                engine::PercentEncoded("The player cancelled the sign-in.");
    } else if (options_.signInFaults.contains("fail")) {
        query =
            "error=server_error&error_description=" + engine::PercentEncoded("The sign-in service failed.");
    } else if (account == Accounts().end()) {
        return SendPage(response, 400, "Sign-in request refused", "<p>No such test account.</p>");
    } else {
        const std::string code = RandomCode();
        {
            std::lock_guard lock(mutex_);
            const auto now = std::chrono::steady_clock::now();
            std::erase_if(codes_, [now](const auto& entry) { return entry.second.expires < now; });
            codes_[code] = {account->id, authorization->clientId, authorization->redirectUri,
                            authorization->challenge, now + kCodeLifetime};
        }
        query = "code=" + code;
    }
    response.set_header("Cache-Control", "no-store");
    response.set_redirect(authorization->Redirect(query), 302);
}

void SignInRoutes::Token(const httplib::Request& request, httplib::Response& response) {
    if (request.get_param_value("grant_type") != "authorization_code")
        return SendOAuthError(response, 400, "unsupported_grant_type");
    PendingCode pending;
    {
        std::lock_guard lock(mutex_);
        const auto found = codes_.find(request.get_param_value("code"));
        if (found == codes_.end()) return SendOAuthError(response, 400, "invalid_grant");
        // A code is good for one exchange, whatever its outcome.
        pending = found->second;
        codes_.erase(found);
    }
    const std::string verifier = request.get_param_value("code_verifier");
    if (pending.expires < std::chrono::steady_clock::now() ||
        pending.clientId != request.get_param_value("client_id") ||
        pending.redirectUri != request.get_param_value("redirect_uri") || !IsPkceText(verifier) ||
        S256(verifier) != pending.challenge)
        return SendOAuthError(response, 400, "invalid_grant");
    response.set_header("Cache-Control", "no-store");
    response.set_content(
        json{{"access_token",
              signer_.Issue(pending.accountId, kAccessTokenAudience,
                            std::chrono::duration_cast<std::chrono::seconds>(kAccessTokenLifetime))},
             {"token_type", "bearer"},
             {"expires_in", std::chrono::seconds(kAccessTokenLifetime).count()},
             {"user_id", pending.accountId},
             {"scope", "public_profile"}}
            .dump(),
        "application/json");
}

std::optional<std::string> SignInRoutes::AccessTokenAccount(const std::string& accessToken) const {
    return signer_.Verify(accessToken, kAccessTokenAudience);
}

const TestAccount* SignInRoutes::AccountOfToken(const httplib::Request& request) const {
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view scheme = "Bearer ";
    if (header.rfind(scheme, 0) != 0) return nullptr;
    const std::optional<std::string> id = AccessTokenAccount(header.substr(scheme.size()));
    if (!id) return nullptr;
    for (const TestAccount& account : Accounts())
        if (account.id == *id) return &account;
    return nullptr;
}

void SignInRoutes::Me(const httplib::Request& request, httplib::Response& response) const {
    const TestAccount* account = AccountOfToken(request);
    if (!account) return SendGraphError(response);
    json profile = {{"id", account->id}};
    if (!options_.signInFaults.contains("no-name")) profile["name"] = account->name;
    if (!options_.signInFaults.contains("no-email")) profile["email"] = account->email;
    profile["picture"] = {{"data",
                           {{"height", 128},
                            {"width", 128},
                            {"is_silhouette", true},
                            {"url", "https://" + request.get_header_value("Host") + "/graph/picture.png"}}}};
    response.set_content(profile.dump(), "application/json");
}

void SignInRoutes::Friends(const httplib::Request& request, httplib::Response& response) const {
    if (!AccountOfToken(request)) return SendGraphError(response);
    response.set_content(json{{"data", json::array()}}.dump(), "application/json");
}

}  // namespace assethost
