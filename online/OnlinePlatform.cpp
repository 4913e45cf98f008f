#include "online/OnlinePlatform.h"

#include "core/CoreServices.h"
#include "core/GameWebClient.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SecureStore.h"
#include "engine/io/Settings.h"
#include "engine/net/WebClient.h"
#include "engine/platform/EngineService.h"
#include "engine/platform/PlatformServices.h"
#include "engine/social/SocialSdk.h"

namespace {

engine::WebClientOptions OnlineWebOptions(long stallSeconds) {
    engine::WebClientOptions options;
    options.connectTimeoutSeconds = 10;
    options.stallBytesPerSecond = 1;
    options.stallSeconds = stallSeconds;
    options.maxBodyBytes = OnlinePlatform::MAX_REPLY_BYTES;
    // A push follows every save; new connections would each pay a TLS handshake on the main thread.
    options.maxConnectionsPerHost = 2;
    return options;
}

}  // namespace

// Built in this order and taken apart in the reverse one: the SDK uses the client and the store.
struct OnlinePlatformParts {
    OnlinePlatformParts(engine::Engine& engine, const std::string& caFile, const std::string& credentialsFile,
                        long stallSeconds)
        : engine_(engine),
          web(engine, caFile, OnlineWebOptions(stallSeconds)),
          credentials(credentialsFile),
          social(web, credentials, [&engine](const std::string& url, std::function<void()> failed) {
              return engine::PlatformServices::Of(engine).OpenUrl(url, std::move(failed));
          }) {
        engine_.AddSystem(social);
    }
    ~OnlinePlatformParts() { engine_.RemoveSystem(social); }
    OnlinePlatformParts(const OnlinePlatformParts&) = delete;
    OnlinePlatformParts& operator=(const OnlinePlatformParts&) = delete;

    engine::Engine& engine_;
    GameWebClient web;
    engine::SecureStore credentials;
    engine::SocialSdk social;
};

namespace {

OnlinePlatformParts& Parts(engine::Engine& engine) {
    if (auto* installed = engine::FindService<OnlinePlatformParts>(engine)) return *installed;
    const auto credentials = CoreServices::DataFolder(engine).Root() / "credentials.json";
    OnlinePlatform::Install(engine, GameWebClient::CaFile(engine), credentials.string());
    return *engine::FindService<OnlinePlatformParts>(engine);
}

}  // namespace

void OnlinePlatform::DefineSettings(engine::Settings& settings) {
    settings.DefineOnce(GAME_COOKIE_SETTING, "spotwell sync key1",
                        "the \"Cookie\" value that every progress push carries", engine::SettingType::Text);
    settings.DefineOnce(SOCIAL_HOST_SETTING, "",
                        "the sign-in provider and graph host (empty: the game API host)",
                        engine::SettingType::Text);
    settings.DefineOnce(SOCIAL_APP_ID_SETTING, "spotwell-desktop", "the game's id at the sign-in provider",
                        engine::SettingType::Text);
    settings.DefineOnce(SOCIAL_MAIL_DOMAIN_SETTING, "players.spotwell.example",
                        "the domain of the e-mail made up for a profile without one",
                        engine::SettingType::Text);
    settings.DefineOnce(SHARE_CONTENT_LINK_SETTING, "https://spotwell.example/",
                        "the page a shared post links to", engine::SettingType::Text);
    settings.DefineOnce(SHARE_PICTURE_LINK_SETTING, "https://spotwell.example/share.png",
                        "the picture a shared post shows", engine::SettingType::Text);
    settings.DefineOnce(SUPPORT_MAIL_SETTING, "support@spotwell.example", "the address help mails go to",
                        engine::SettingType::Text);
    settings.DefineOnce(MAIL_RELAY_URL_SETTING, "https://127.0.0.1:8443/mail/relay",
                        "the web mail relay of a transport the game does not install",
                        engine::SettingType::Text);
    settings.DefineOnce(MAIL_RELAY_SENDER_SETTING, "noreply@spotwell.example", "the web mail relay's sender",
                        engine::SettingType::Text);
    settings.DefineOnce(STORE_HOST_SETTING, "",
                        "the store's web host of the rating prompt's store page (empty: the game API host)",
                        engine::SettingType::Text);
    settings.DefineOnce(LIKE_PAGE_SETTING, "",
                        "the developer's social page (empty: /social/spotwell on the game API host)",
                        engine::SettingType::Text);
}

std::string OnlinePlatform::Setting(engine::Engine& engine, const char* key) {
    engine::Settings& settings = CoreServices::Settings(engine);
    if (!settings.IsDefined(key)) DefineSettings(settings);
    return settings.Get(key);
}

std::string OnlinePlatform::SocialHost(engine::Engine& engine) {
    std::string host = Setting(engine, SOCIAL_HOST_SETTING);
    if (host.empty()) host = CoreServices::Settings(engine).Get(CoreServices::API_HOST_SETTING);
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

void OnlinePlatform::Install(engine::Engine& engine, const std::string& caFile,
                             const std::string& credentialsFile, long stallSeconds) {
    engine::InstallService(
        engine, "OnlinePlatform",
        std::make_unique<OnlinePlatformParts>(engine, caFile, credentialsFile, stallSeconds));
}

engine::WebClient& OnlinePlatform::Web(engine::Engine& engine) { return Parts(engine).web; }
engine::SecureStore& OnlinePlatform::Credentials(engine::Engine& engine) { return Parts(engine).credentials; }
engine::SocialSdk& OnlinePlatform::Social(engine::Engine& engine) { return Parts(engine).social; }
