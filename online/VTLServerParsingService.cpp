#include "online/VTLServerParsingService.h"

#include "core/CoreServices.h"
#include "core/VTLAPIConstant.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Reachability.h"
#include "engine/io/SecureStore.h"
#include "engine/net/PercentEncoding.h"
#include "engine/net/WebClient.h"
#include "engine/social/SocialSdk.h"
#include "online/GameServerReplies.h"
#include "online/OnlinePlatform.h"
#include "online/VTLDataPlayerModel.h"

namespace {

using engine::Log;

}  // namespace

bool VTLServerParsingService::IsOnline() { return CoreServices::Reachability(engine()).IsReachable(); }

std::string VTLServerParsingService::ServerToken() {
    return OnlinePlatform::Credentials(engine()).Get(SERVER_TOKEN_KEY).value_or(NO_TOKEN);
}

void VTLServerParsingService::SetServerToken(const std::string& value) {
    OnlinePlatform::Credentials(engine()).Set(SERVER_TOKEN_KEY, value);
}

std::string VTLServerParsingService::UpdatePlayerDataUrl(const std::string& socialId) {
    std::string url = VTLAPIConstant::URL_UPDATE_PLAYER_DATA();
    constexpr std::string_view placeholder = "{socialId}";
    url.replace(url.find(placeholder), placeholder.size(), engine::PercentEncoded(socialId));
    return url;
}

template <class Result>
void VTLServerParsingService::ValidateTokenThen(const std::string& player_id, const std::string& name,
                                                const std::string& email,
                                                std::function<void(Result)> onComplete, Result failure,
                                                int restartsLeft,
                                                std::function<void(std::function<void()>)> request) {
    // Runs the request with the stored token; a refused token is dropped and, while restarts are
    // left, the whole operation starts again from the login.
    auto makeRequest = [=, this] {
        request([=, this] {
            SetServerToken(NO_TOKEN);
            if (restartsLeft <= 0) {
                Log::Error("The game server refused a fresh token; giving up.");
                if (onComplete) onComplete(failure);
                return;
            }
            ValidateTokenThen(player_id, name, email, onComplete, failure, restartsLeft - 1, request);
        });
    };
    if (ServerToken() != NO_TOKEN) return makeRequest();
    GetUserToken(player_id, name, email, [=, this](std::shared_ptr<VTLUserResponse> login) {
        if (!onComplete) return;
        if (!login) return onComplete(failure);
        SetServerToken(*login->jwt);
        makeRequest();
    });
}

void VTLServerParsingService::ValidateTokenAndGetDataFromServer(const std::string& player_id,
                                                                const std::string& name,
                                                                const std::string& email,
                                                                DataCallback onComplete) {
    ValidateTokenThen<std::shared_ptr<VTLData>>(
        player_id, name, email, onComplete, nullptr, MAX_TOKEN_RESTARTS,
        [=, this](std::function<void()> onInvalidToken) {
            PullPlayerData(player_id, name, email, onComplete, onInvalidToken);
        });
}

void VTLServerParsingService::ValidateTokenAndPushData(const std::string& player_id, const std::string& name,
                                                       const std::string& email,
                                                       std::shared_ptr<VTLData> dataModel,
                                                       PushCallback onComplete) {
    ValidateTokenThen<bool>(player_id, name, email, onComplete, false, MAX_TOKEN_RESTARTS,
                            [=, this](std::function<void()> onInvalidToken) {
                                PushPlayerData(player_id, name, email, dataModel, onComplete, onInvalidToken);
                            });
}

void VTLServerParsingService::GetUserToken(const std::string& player_id, const std::string& name,
                                           const std::string& email, LoginCallback onComplete) {
    Form form{{FIELD_IDENTIFIER, name + "-" + player_id}, {FIELD_EMAIL, email}, {FIELD_PASSWORD, player_id}};
    // The form only names the player; the social sign-in's access token is what proves it is them.
    const std::optional<engine::SocialAccessToken> social =
        OnlinePlatform::Social(engine()).CurrentAccessToken();
    Form proof;
    if (social) proof.emplace_back("Authorization", "Bearer " + social->tokenString);
    StartCoroutine(CoroutPost(
        VTLAPIConstant::URL_LOGIN(), std::move(form),
        [onComplete](std::optional<std::string> reply) {
            if (onComplete) onComplete(reply ? GameServerReplies::ReadLogin(*reply) : nullptr);
        },
        std::move(proof)));
}

void VTLServerParsingService::PullPlayerData(const std::string& playerID, const std::string& userName,
                                             const std::string& email, DataCallback onComplete,
                                             std::function<void()> onInvalidToken) {
    Form form{{FIELD_PLAYER_ID, playerID}, {FIELD_EMAIL, email}, {FIELD_NAME, userName}};
    StartCoroutine(_CoroutPostWithToken(VTLAPIConstant::URL_GET_PLAYER_DATA(), std::move(form), ServerToken(),
                                        [onComplete, onInvalidToken](std::optional<std::string> reply) {
                                            if (!reply || reply->empty()) {
                                                if (onComplete) onComplete(nullptr);
                                                return;
                                            }
                                            if (GameServerReplies::IsRefusedToken(*reply)) {
                                                if (onInvalidToken) onInvalidToken();
                                                return;
                                            }
                                            if (onComplete)
                                                onComplete(GameServerReplies::ReadProgress(*reply));
                                        }));
}

void VTLServerParsingService::PushPlayerData(const std::string& playerID, const std::string& userName,
                                             const std::string& email, std::shared_ptr<VTLData> data,
                                             PushCallback onComplete, std::function<void()> onInvalidToken) {
    VTLDataPlayerModel model;
    model.social_id = playerID;
    model.email = email;
    model.name = userName;
    model.data = data ? std::move(data) : std::make_shared<VTLData>();
    StartCoroutine(
        _CoroutPostJsonWithToken(UpdatePlayerDataUrl(playerID), engine::Json::Serialize(model), ServerToken(),
                                 [onComplete, onInvalidToken](std::optional<std::string> reply, long status) {
                                     if (!reply) {
                                         if (onComplete) onComplete(false);
                                         return;
                                     }
                                     if (GameServerReplies::IsRefusedToken(*reply)) {
                                         if (onInvalidToken) onInvalidToken();
                                         return;
                                     }
                                     // A refusal other than the token's is a failed push, not a stored one.
                                     if (onComplete) onComplete(status < 400);
                                 }));
}

void VTLServerParsingService::PullAppConfiguration(ConfigurationCallback onComplete) {
    StartCoroutine(GET(VTLAPIConstant::URL_GET_ADS_CONFIG(), [onComplete](std::optional<std::string> reply) {
        if (!onComplete) return;
        onComplete(reply && !reply->empty() ? GameServerReplies::ReadConfiguration(*reply) : nullptr);
    }));
}

void VTLServerParsingService::POST(const std::string& url, Form post, TextCallback onComplete) {
    StartCoroutine(CoroutPost(url, std::move(post), std::move(onComplete)));
}

void VTLServerParsingService::_POSTWithToken(const std::string& url, Form post, const std::string& token,
                                             TextCallback onComplete) {
    StartCoroutine(_CoroutPostWithToken(url, std::move(post), token, std::move(onComplete)));
}

engine::Routine VTLServerParsingService::CoroutPost(std::string url, Form post, TextCallback onComplete,
                                                    Form headers) {
    if (!IsOnline()) {
        if (onComplete) onComplete(std::nullopt);
        co_return;
    }
    auto request = OnlinePlatform::Web(engine()).PostForm(url, post, headers);
    co_await engine::WaitFor(request);
    if (request->result() != engine::WebResult::Success) {
        Log::Error("Error : " + request->error());
        if (onComplete) onComplete(std::nullopt);
        co_return;
    }
    if (onComplete) onComplete(request->text());
}

engine::Routine VTLServerParsingService::_CoroutPostWithToken(std::string url, Form post, std::string token,
                                                              TextCallback onComplete) {
    if (!IsOnline()) {
        if (onComplete) onComplete(std::nullopt);
        co_return;
    }
    auto request = OnlinePlatform::Web(engine()).PostForm(url, post, {{"Authorization", "Bearer " + token}});
    co_await engine::WaitFor(request);
    if (request->result() == engine::WebResult::ConnectionError) {
        Log::Error("ERROR : " + request->error());
        if (onComplete) onComplete(std::nullopt);
        co_return;
    }
    if (onComplete) onComplete(request->text());
}

engine::Routine VTLServerParsingService::_CoroutPostJsonWithToken(
    std::string db_url, std::string json_data, std::string token,
    std::function<void(std::optional<std::string>, long)> oncomplete) {
    auto request = OnlinePlatform::Web(engine()).PostJson(
        db_url, json_data,
        {{"Cookie", OnlinePlatform::Setting(engine(), OnlinePlatform::GAME_COOKIE_SETTING)},
         {"Authorization", "Bearer " + token}});
    co_await engine::WaitFor(request);
    if (request->result() == engine::WebResult::ConnectionError) {
        if (oncomplete) oncomplete(std::nullopt, request->responseCode());
        co_return;
    }
    if (oncomplete) oncomplete(request->text(), request->responseCode());
}

engine::Routine VTLServerParsingService::GET(std::string url, TextCallback onComplete) {
    if (!IsOnline()) {
        Log::Error(" error NO INTERNET");
        if (onComplete) onComplete(std::nullopt);
        co_return;
    }
    auto request = OnlinePlatform::Web(engine()).Get(url);
    co_await engine::WaitFor(request);
    if (request->result() != engine::WebResult::Success) {
        Log::Error(" error " + request->error());
        if (onComplete) onComplete(std::nullopt);
        co_return;
    }
    if (onComplete) onComplete(request->text());
}
