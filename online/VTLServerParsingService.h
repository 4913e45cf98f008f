// The game-server client: logs in with the player's social identity for a bearer token, pulls the
// stored progress and pushes the local one, keeping the token in the credential store under
// "server-token". Lives on the game system's child "ServerParsingService"; every request is a timed
// routine of this component, and every report comes on the main thread. A reply whose "statusCode" is
// 401 drops the token and starts the operation again through a fresh login, once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/VTLAppConfigurationData.h"
#include "core/VTLData.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "online/VTLUserResponse.h"

class VTLServerParsingService : public engine::Component {
  public:
    // Field names in the order they are sent; the ones below the first five are never sent.
    static constexpr const char* FIELD_IDENTIFIER = "identifier";
    static constexpr const char* FIELD_EMAIL = "email";
    static constexpr const char* FIELD_PASSWORD = "password";
    static constexpr const char* FIELD_PLAYER_ID = "social_id";
    static constexpr const char* FIELD_NAME = "name";
    static constexpr const char* FIELD_USERNAME = "username";
    static constexpr const char* FIELD_PROGRESS_JSON = "progress_json";
    static constexpr const char* FIELD_METHOD = "method";
    static constexpr const char* FIELD_LIST_USER_ID = "id_list";
    static constexpr const char* METHOD_GET_ALL_USER = "getPlayersJsonMatchingIds";
    static constexpr const char* SERVER_TOKEN_KEY = "server-token";
    static constexpr const char* NO_TOKEN = "invalid";
    // Fresh logins after refused tokens before an operation gives up.
    static constexpr int MAX_TOKEN_RESTARTS = 1;

    // Field name to text, in sending order.
    using Form = std::vector<std::pair<std::string, std::string>>;
    using TextCallback = std::function<void(std::optional<std::string>)>;
    using DataCallback = std::function<void(std::shared_ptr<VTLData>)>;
    using PushCallback = std::function<void(bool)>;
    using LoginCallback = std::function<void(std::shared_ptr<VTLUserResponse>)>;
    using ConfigurationCallback =
        std::function<void(std::shared_ptr<Vantrel::AppConfiguration::VTLAppConfigurationData>)>;

    void ValidateTokenAndGetDataFromServer(const std::string& player_id, const std::string& name,
                                           const std::string& email, DataCallback onComplete);
    void ValidateTokenAndPushData(const std::string& player_id, const std::string& name,
                                  const std::string& email, std::shared_ptr<VTLData> dataModel,
                                  PushCallback onComplete);
    void GetUserToken(const std::string& player_id, const std::string& name, const std::string& email,
                      LoginCallback onComplete);
    void PullPlayerData(const std::string& playerID, const std::string& userName, const std::string& email,
                        DataCallback onComplete, std::function<void()> onInvalidToken);
    void PushPlayerData(const std::string& playerID, const std::string& userName, const std::string& email,
                        std::shared_ptr<VTLData> data, PushCallback onComplete,
                        std::function<void()> onInvalidToken);
    void PullAppConfiguration(ConfigurationCallback onComplete);

    // The stored token, "invalid" when there is none. Never logged.
    std::string ServerToken();
    void SetServerToken(const std::string& value);

    void POST(const std::string& url, Form post, TextCallback onComplete);
    void _POSTWithToken(const std::string& url, Form post, const std::string& token, TextCallback onComplete);

    // The update path for a social id, the id percent-encoded so that no character of it changes the
    // request (RFC 3986 unreserved characters stay as they are).
    static std::string UpdatePlayerDataUrl(const std::string& socialId);

  private:
    template <class Result>
    void ValidateTokenThen(const std::string& player_id, const std::string& name, const std::string& email,
                           std::function<void(Result)> onComplete, Result failure, int restartsLeft,
                           std::function<void(std::function<void()>)> request);

    // `headers` carries the login's proof of the social sign-in, when there is one.
    engine::Routine CoroutPost(std::string url, Form post, TextCallback onComplete, Form headers = {});
    engine::Routine _CoroutPostWithToken(std::string url, Form post, std::string token,
                                         TextCallback onComplete);
    // Reports the reply text (or none) and the HTTP status.
    engine::Routine _CoroutPostJsonWithToken(
        std::string db_url, std::string json_data, std::string token,
        std::function<void(std::optional<std::string>, long)> oncomplete);
    engine::Routine GET(std::string url, TextCallback onComplete);

    bool IsOnline();
};
