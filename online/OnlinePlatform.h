// The web client, credential store and social SDK of a run, as the game-server client and the social
// sign-in reach them: one per engine, made from the settings on first use (tests install their own),
// driven by the engine every frame. Every request has connect and stall time-outs and a 1 MB reply cap.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Engine;
class SecureStore;
class Settings;
class SocialSdk;
class WebClient;
}  // namespace engine

class OnlinePlatform {
  public:
    // The "Cookie" value that every progress push carries.
    static constexpr const char* GAME_COOKIE_SETTING = "game-cookie";
    // The sign-in provider and graph host (scheme and host); empty: the game API host.
    static constexpr const char* SOCIAL_HOST_SETTING = "social-host";
    static constexpr const char* SOCIAL_APP_ID_SETTING = "social-app-id";
    // The domain of the e-mail made up for a profile without one.
    static constexpr const char* SOCIAL_MAIL_DOMAIN_SETTING = "social-mail-domain";
    static constexpr const char* SHARE_CONTENT_LINK_SETTING = "share-content-link";
    static constexpr const char* SHARE_PICTURE_LINK_SETTING = "share-picture-link";
    // The help mail's support address, and the web mail relay's address and sender (a transport the
    // game does not install).
    static constexpr const char* SUPPORT_MAIL_SETTING = "support-mail";
    static constexpr const char* MAIL_RELAY_URL_SETTING = "mail-relay-url";
    static constexpr const char* MAIL_RELAY_SENDER_SETTING = "mail-relay-sender";
    // The store's web host and the developer's social page; empty: pages of the game API host.
    static constexpr const char* STORE_HOST_SETTING = "store-host";
    static constexpr const char* LIKE_PAGE_SETTING = "like-page-url";
    static constexpr unsigned long MAX_REPLY_BYTES = 1024 * 1024;

    // Defines the keys above that are not defined yet; the certificate authority is the core's setting.
    static void DefineSettings(engine::Settings& settings);

    static engine::WebClient& Web(engine::Engine& engine);
    static engine::SecureStore& Credentials(engine::Engine& engine);
    static engine::SocialSdk& Social(engine::Engine& engine);
    static std::string Setting(engine::Engine& engine, const char* key);
    // "https://host" of the sign-in provider.
    static std::string SocialHost(engine::Engine& engine);

    // A request that moves no byte for this long fails.
    static constexpr long STALL_SECONDS = 20;

    // Replaces the engine's parts: a certificate authority to trust, the credential file and the stall time.
    static void Install(engine::Engine& engine, const std::string& caFile, const std::string& credentialsFile,
                        long stallSeconds = STALL_SECONDS);
};
