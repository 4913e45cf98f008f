/*
 * Runs the local host for the online tests and talks to it over HTTPS as a second device would.
 * Requests go through one blocking libcurl helper. To seed or read progress, the code signs a test
 * account in, trades the sign-in code for an access token, uses that to log in to the game server,
 * and sends the resulting token with the data request. Each call repeats this whole chain, so no
 * token is kept between calls.
 */
#include "tests/online/support/GameHost.h"

#include <stdexcept>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

namespace onlinetest {
namespace {

// libcurl takes a return value that differs from the bytes handed over as a write error and aborts
// the transfer, so the full size * count is reported.
size_t Append(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

}  // namespace

GameHost::GameHost(std::filesystem::path stateDir, std::vector<std::string> flags)
    : stateDir_(std::move(stateDir)) {
    Start(flags);
}

void GameHost::Restart(std::vector<std::string> flags) { Start(flags); }

void GameHost::Start(const std::vector<std::string>& flags) {
    // The host's root folder becomes a sibling of the state folder: for run/state it is
    // run/host-root.
    child_.Start(stateDir_.parent_path() / "host-root", stateDir_, flags);
}

// Failed transfers do not throw. When no response arrives, status stays 0 and error holds
// libcurl's text; an HTTP error such as 404 leaves error empty and shows in status alone.
HttpReply HttpRequest(const std::string& url, const std::string& caFile, const std::string& formBody,
                      bool follow, const std::vector<std::string>& headers) {
    HttpReply reply;
    CURL* curl = curl_easy_init();
    curl_slist* list = nullptr;
    for (const std::string& header : headers) list = curl_slist_append(list, header.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (list) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    if (follow) {
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }
    // Setting a body turns the request into a POST; an empty one leaves it a GET. The content type
    // is a form's unless a header names another.
    if (!formBody.empty()) curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, formBody.c_str());
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) reply.error = curl_easy_strerror(code);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    char* location = nullptr;
    // Filled in when a redirect was answered but not followed. The string belongs to the handle,
    // so it is copied before the cleanup.
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
    if (location) reply.location = location;
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return reply;
}

namespace {

// Percent-encodes the text, so that an id such as odd/id?with#marks travels as
// odd%2Fid%3Fwith%23marks and is not split at its marks.
std::string Escaped(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string out = escaped;
    curl_free(escaped);
    return out;
}

// The test accounts of the host's sign-in service by their social ids.
std::string AccountOf(const std::string& socialId) {
    if (socialId == "10001") return "ada";
    if (socialId == "10002") return "ben";
    if (socialId == "odd/id?with#marks") return "odd";
    throw std::runtime_error("no test account has the id " + socialId);
}

std::string LoginToken(const GameHost& host, const std::string& socialId, const std::string& name,
                       const std::string& email) {
    const HttpReply login =
        HttpRequest(host.Origin() + "/api/players/login", host.caFile(),
                    "identifier=" + Escaped(name + "-" + socialId) + "&email=" + Escaped(email) +
                        "&password=" + Escaped(socialId),
                    false, {"Authorization: Bearer " + SocialAccessToken(host, AccountOf(socialId))});
    // With exceptions off, text that is not JSON parses to a discarded value, which is no object,
    // so the error can quote the reply.
    const nlohmann::json reply = nlohmann::json::parse(login.body, nullptr, false);
    if (!reply.is_object() || !reply.contains("jwt")) throw std::runtime_error("login failed: " + login.body);
    return reply["jwt"].get<std::string>();
}

}  // namespace

std::string SocialAccessToken(const GameHost& host, const std::string& account) {
    // Any verifier of 43 unreserved characters; its S256 challenge is fixed with it.
    const std::string verifier(43, 'v');
    const std::string challenge = "7w_YNF9DSfIdPf_pRjSq646_kPr-2-o9NAl16JGghdM";
    const std::string redirect = Escaped("http://127.0.0.1:9/callback");
    const HttpReply decision =
        HttpRequest(host.Origin() + "/oauth/authorize", host.caFile(),
                    "client_id=test&redirect_uri=" + redirect + "&state=s&code_challenge=" + challenge +
                        "&code_challenge_method=S256&account=" + account + "&action=continue");
    const size_t at = decision.location.find("code=");
    if (at == std::string::npos) throw std::runtime_error("no sign-in code: " + decision.body);
    // Takes the text between "code=" and the next '&'. With "code=abc&state=s" starting at 28, the
    // '&' is at 36, so the copy starts at 33 and is 36 - 28 - 5 = 3 long. Without an '&' the
    // length becomes huge and substr stops at the end of the text.
    const std::string code = decision.location.substr(at + 5, decision.location.find('&', at) - at - 5);
    const HttpReply exchange =
        HttpRequest(host.Origin() + "/oauth/token", host.caFile(),
                    "grant_type=authorization_code&code=" + code + "&redirect_uri=" + redirect +
                        "&client_id=test&code_verifier=" + verifier);
    const nlohmann::json reply = nlohmann::json::parse(exchange.body, nullptr, false);
    if (!reply.is_object() || !reply.contains("access_token"))
        throw std::runtime_error("no access token: " + exchange.body);
    return reply["access_token"].get<std::string>();
}

void SeedProgress(const GameHost& host, const std::string& socialId, const std::string& name,
                  const std::string& email, const std::string& dataJson) {
    const std::string token = LoginToken(host, socialId, name, email);
    const nlohmann::json body = {
        {"data", nlohmann::json::parse(dataJson)}, {"social_id", socialId}, {"email", email}, {"name", name}};
    const HttpReply push = HttpRequest(
        host.Origin() + "/api/players/updatePlayerData/" + Escaped(socialId), host.caFile(), body.dump(),
        false,
        {"Content-Type: application/json", "Cookie: spotwell sync key1", "Authorization: Bearer " + token});
    if (push.status != 200) throw std::runtime_error("push failed: " + push.body);
}

// The status is not checked here: a refusal's text comes back just as a record would, and a server
// that cannot be reached gives an empty string.
std::string StoredProgressReply(const GameHost& host, const std::string& socialId, const std::string& name,
                                const std::string& email) {
    const std::string token = LoginToken(host, socialId, name, email);
    return HttpRequest(
               host.Origin() + "/api/players/getPlayerData", host.caFile(),
               "social_id=" + Escaped(socialId) + "&email=" + Escaped(email) + "&name=" + Escaped(name),
               false, {"Authorization: Bearer " + token})
        .body;
}

}  // namespace onlinetest
