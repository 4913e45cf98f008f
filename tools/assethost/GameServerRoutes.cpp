#include "tools/assethost/GameServerRoutes.h"

#include <chrono>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tools/assethost/BoundedJson.h"
#include "tools/assethost/ProgressCheck.h"

namespace assethost {
namespace {

using nlohmann::json;

constexpr const char* kAudience = "game-server";

void SendJson(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void SendError(httplib::Response& response, int status, const std::string& error,
               const std::string& message) {
    SendJson(response, status, {{"statusCode", status}, {"error", error}, {"message", message}});
}

void SendUnauthorized(httplib::Response& response) { SendJson(response, 401, {{"statusCode", 401}}); }

std::optional<std::string> BearerToken(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view scheme = "Bearer ";
    if (header.rfind(scheme, 0) != 0) return std::nullopt;
    return header.substr(scheme.size());
}

// The push body as the game sends it: the progress under "data" and the player's texts beside it.
bool IsPush(const std::optional<json>& body) {
    if (!body || !body->is_object() || !body->contains("data") || !IsStorableProgress((*body)["data"]))
        return false;
    for (const auto& [key, value] : body->items())
        if (key != "data" && !value.is_string() && !value.is_null()) return false;
    return true;
}

std::string TextMember(const json& object, const char* key) {
    return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : std::string();
}

}  // namespace

void GameServerRoutes::AddRoutes(httplib::Server& server) const {
    server.Post("/api/players/login",
                [this](const auto& request, auto& response) { Login(request, response); });
    server.Post("/api/players/getPlayerData",
                [this](const auto& request, auto& response) { GetPlayerData(request, response); });
    server.Post("/api/players/updatePlayerData/(.+)",
                [this](const auto& request, auto& response) { UpdatePlayerData(request, response); });
    server.Get("/api/getAdConfig",
               [this](const auto& request, auto& response) { GetAdConfig(request, response); });
}

bool GameServerRoutes::AnswerInjectedStatus(httplib::Response& response) const {
    if (options_.apiStatus == 0) return false;
    SendError(response, options_.apiStatus, "Injected fault",
              "The game server answers with an injected status");
    return true;
}

std::optional<std::string> GameServerRoutes::TokenPlayer(const httplib::Request& request) const {
    const std::optional<std::string> token = BearerToken(request);
    return token ? signer_.Verify(*token, kAudience) : std::nullopt;
}

void GameServerRoutes::Login(const httplib::Request& request, httplib::Response& response) const {
    if (AnswerInjectedStatus(response)) return;
    const std::string identifier = request.get_param_value("identifier");
    const std::string email = request.get_param_value("email");
    const std::string socialId = request.get_param_value("password");
    // The identifier is the player's name, "-" and the social id, which is also the password.
    const std::string suffix = "-" + socialId;
    const bool wellFormed = !socialId.empty() && !email.empty() && identifier.size() >= suffix.size() &&
                            identifier.compare(identifier.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (options_.refuseLogin || !wellFormed) {
        SendError(response, 400, "Bad Request", "Identifier or password invalid.");
        return;
    }
    // The form alone names a player; the sign-in service's access token proves the caller is that player.
    const std::optional<std::string> token = BearerToken(request);
    const std::optional<std::string> account = token ? signIn_.AccessTokenAccount(*token) : std::nullopt;
    if (!account || *account != socialId) {
        SendError(response, 401, "Unauthorized", "No sign-in of this player proves the login.");
        return;
    }
    if (!store_.UpsertLogin(socialId, identifier, email)) {
        SendError(response, 500, "Internal Server Error", "The player could not be stored.");
        return;
    }
    json reply = {{"user",
                   {{"confirmed", true},
                    {"blocked", false},
                    {"username", identifier},
                    {"email", email},
                    {"provider", "local"}}}};
    if (!options_.loginWithoutJwt)
        reply["jwt"] =
            signer_.Issue(socialId, kAudience, std::chrono::seconds(options_.tokenLifetimeSeconds));
    SendJson(response, 200, reply);
}

void GameServerRoutes::GetPlayerData(const httplib::Request& request, httplib::Response& response) const {
    if (AnswerInjectedStatus(response)) return;
    const std::string socialId = request.get_param_value("social_id");
    const std::optional<std::string> player = TokenPlayer(request);
    // A token issued to another player is refused the same way, so the client logs in as this one.
    if (!player || *player != socialId) return SendUnauthorized(response);
    const std::optional<StoredPlayer> stored = store_.Find(socialId);
    json model = {{"social_id", socialId},
                  {"email", stored ? stored->email : request.get_param_value("email")},
                  {"name", stored ? stored->name : request.get_param_value("name")}};
    // A player without a push yet has no progress member, which the game reads as an empty copy.
    if (stored && stored->progress) model["data"] = ParseBoundedJson(*stored->progress).value_or(nullptr);
    SendJson(response, 200, {{"code", 200}, {"data", model}});
}

void GameServerRoutes::UpdatePlayerData(const httplib::Request& request, httplib::Response& response) const {
    if (AnswerInjectedStatus(response)) return;
    const std::string socialId = request.matches[1];
    const std::optional<std::string> player = TokenPlayer(request);
    if (!player || *player != socialId) return SendUnauthorized(response);
    if (request.get_header_value("Cookie") != options_.cookie) {
        SendError(response, 403, "Forbidden", "Missing or wrong session cookie.");
        return;
    }
    const std::optional<json> body = ParseBoundedJson(request.body);
    if (!IsPush(body)) {
        SendError(response, 400, "Bad Request", "The body is not a player's progress.");
        return;
    }
    if (!store_.SaveProgress(socialId, TextMember(*body, "email"), TextMember(*body, "name"),
                             (*body)["data"].dump())) {
        SendError(response, 500, "Internal Server Error", "The progress could not be stored.");
        return;
    }
    SendJson(response, 200, {{"code", 200}, {"message", "Player data updated"}});
}

void GameServerRoutes::GetAdConfig(const httplib::Request&, httplib::Response& response) const {
    if (AnswerInjectedStatus(response)) return;
    SendJson(response, 200,
             {{"isBannerEnabled", true},
              {"isEnabledInterstitialHomeScreen", false},
              {"isEnabledInterstitialMapScreen", false},
              {"isEnabledInterstitialGameOver", false},
              {"isEnabledInterstitialBeforeGameplay", true},
              {"numArriveHomeBeforeDisplayInterstitial", 3},
              {"numArriveMapBeforeDisplayInterstitial", 3},
              {"numArriveGameOverBeforeDialplayInterstitial", 1},
              {"numArriveGamePlayBeforeDialplayInterstitial", 3}});
}

}  // namespace assethost
