/*
 * Builds the web client, credential store and social SDK as one engine service and hands out
 * references to its members. When no service is installed, the first call to Web, Credentials or
 * Social reads the settings and goes through Install, the same path that a caller with its own
 * files takes. Settings are filled in late as well: reading an undefined key first defines the
 * whole group.
 */
#include "online/OnlinePlatform.h"

#include "core/CoreServices.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SecureStore.h"
#include "engine/io/Settings.h"
#include "engine/net/WebClient.h"
#include "engine/platform/EngineService.h"
#include "engine/platform/PlatformServices.h"
#include "engine/social/SocialSdk.h"

namespace {

engine::WebClientOptions OnlineWebOptions(const std::string& caFile, long stallSeconds) {
    engine::WebClientOptions options;
    options.extraCaFile = caFile;
    options.connectTimeoutSeconds = 10;
    // The two stall values work as a pair: a transfer below 1 byte per second for stallSeconds is
    // given up. No total time limit is set here, so a slow reply that keeps moving may finish.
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
    // The URL opener given to the SDK keeps a reference to the engine, and the destructor uses the
    // engine too, so the engine must outlive these parts.
    OnlinePlatformParts(engine::Engine& engine, const std::string& caFile, const std::string& credentialsFile,
                        long stallSeconds)
        : engine_(engine),
          web(OnlineWebOptions(caFile, stallSeconds)),
          credentials(credentialsFile),
          social(web, credentials, [&engine](const std::string& url, std::function<void()> failed) {
              return engine::PlatformServices::Of(engine).OpenUrl(url, std::move(failed));
          }) {
        // The systems are added in the body, when every member is built, so the engine is not
        // given a half-made part to drive.
        engine_.AddSystem(web);
        engine_.AddSystem(social);
    }
    // This body runs before the members are destroyed, so both systems have left the engine by the
    // time they go.
    ~OnlinePlatformParts() {
        engine_.RemoveSystem(social);
        engine_.RemoveSystem(web);
    }
    // A copy's destructor would remove systems that were never added, so copying is ruled out.
    OnlinePlatformParts(const OnlinePlatformParts&) = delete;
    OnlinePlatformParts& operator=(const OnlinePlatformParts&) = delete;

    engine::Engine& engine_;
    engine::WebClient web;
    engine::SecureStore credentials;
    engine::SocialSdk social;
};

namespace {

// A key that is already defined keeps its value, which lets DefineSettings run more than once and
// after other code has set its own values.
void DefineOnce(engine::Settings& settings, const char* key, const char* value, const char* meaning) {
    if (!settings.IsDefined(key)) settings.Define(key, value, meaning, engine::SettingType::Text);
}

// Finds the installed parts or installs the default ones, with credentials.json in the data
// folder. Install returns nothing, hence the second search. A reference taken from the parts must
// not be kept across a later Install, which replaces them.
OnlinePlatformParts& Parts(engine::Engine& engine) {
    if (auto* installed = engine::FindService<OnlinePlatformParts>(engine)) return *installed;
    const auto credentials = CoreServices::DataFolder(engine).Root() / "credentials.json";
    OnlinePlatform::Install(engine, OnlinePlatform::Setting(engine, OnlinePlatform::CA_FILE_SETTING),
                            credentials.string());
    return *engine::FindService<OnlinePlatformParts>(engine);
}

}  // namespace

void OnlinePlatform::DefineSettings(engine::Settings& settings) {
    DefineOnce(settings, CA_FILE_SETTING, "",
               "an extra certificate authority file to trust (the local asset host's)");
    DefineOnce(settings, GAME_COOKIE_SETTING, "spotwell sync key1",
               "the \"Cookie\" value that every progress push carries");
    DefineOnce(settings, SOCIAL_HOST_SETTING, "",
               "the sign-in provider and graph host (empty: the game API host)");
    DefineOnce(settings, SOCIAL_APP_ID_SETTING, "spotwell-desktop", "the game's id at the sign-in provider");
    DefineOnce(settings, SOCIAL_MAIL_DOMAIN_SETTING, "players.spotwell.example",
               "the domain of the e-mail made up for a profile without one");
    DefineOnce(settings, SHARE_CONTENT_LINK_SETTING, "https://spotwell.example/",
               "the page a shared post links to");
    DefineOnce(settings, SHARE_PICTURE_LINK_SETTING, "https://spotwell.example/share.png",
               "the picture a shared post shows");
    DefineOnce(settings, SUPPORT_MAIL_SETTING, "support@spotwell.example", "the address help mails go to");
    DefineOnce(settings, MAIL_RELAY_URL_SETTING, "https://127.0.0.1:8443/mail/relay",
               "the web mail relay of a transport the game does not install");
    DefineOnce(settings, MAIL_RELAY_SENDER_SETTING, "noreply@spotwell.example",
               "the web mail relay's sender");
    DefineOnce(settings, STORE_HOST_SETTING, "",
               "the store's web host of the rating prompt's store page (empty: the game API host)");
    DefineOnce(settings, LIKE_PAGE_SETTING, "",
               "the developer's social page (empty: /social/spotwell on the game API host)");
}

// An undefined key brings in the whole group before it is read. A key outside the group stays
// undefined, so it must be defined elsewhere before this call.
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

// The new parts are built, and added to the engine as systems, before InstallService is entered.
// Parts installed earlier still exist at that moment.
void OnlinePlatform::Install(engine::Engine& engine, const std::string& caFile,
                             const std::string& credentialsFile, long stallSeconds) {
    engine::InstallService(
        engine, "OnlinePlatform",
        std::make_unique<OnlinePlatformParts>(engine, caFile, credentialsFile, stallSeconds));
}

// These look like plain getters, but each may read settings and build all the parts on its first
// call.
engine::WebClient& OnlinePlatform::Web(engine::Engine& engine) { return Parts(engine).web; }
engine::SecureStore& OnlinePlatform::Credentials(engine::Engine& engine) { return Parts(engine).credentials; }
engine::SocialSdk& OnlinePlatform::Social(engine::Engine& engine) { return Parts(engine).social; }
