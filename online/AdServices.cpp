/*
 * Finds the engine's installed mediation layer or builds one from the settings on first request,
 * so later calls share that instance.
 */
#include "online/AdServices.h"

#include "core/CoreServices.h"
#include "core/LocalizationManager.h"
#include "engine/ads/AdMediation.h"
#include "engine/io/Settings.h"
#include "engine/platform/EngineService.h"

namespace {

// Defined with the bundle downloads' settings: the same host serves bundles and adverts.
constexpr const char* CA_FILE_SETTING = "ca-file";
constexpr const char* AD_SERVER_FOLDER = "/ads";
constexpr const char* REWARD_NOT_GRANTED_TAG = "txt-reward-not-granted";

// Scheme and trailing slashes are stripped before the scheme is added back, so a host entered as
// name, name/ or with https in front gives the same address, ending in name/ads.
std::string AdServerUrl(const engine::Settings& settings) {
    std::string host = settings.Get(CoreServices::ASSET_HOST_SETTING);
    constexpr std::string_view scheme = "https://";
    if (host.rfind(scheme, 0) == 0) host.erase(0, scheme.size());
    while (!host.empty() && host.back() == '/') host.pop_back();
    return std::string(scheme) + host + AD_SERVER_FOLDER;
}

}  // namespace

engine::ads::AdMediation* AdServices::Find(engine::Engine& engine) {
    return engine::FindService<engine::ads::AdMediation>(engine);
}

engine::ads::AdMediation& AdServices::Mediation(engine::Engine& engine) {
    if (auto* installed = Find(engine)) return *installed;
    const engine::Settings& settings = CoreServices::Settings(engine);
    engine::ads::AdMediationOptions options;
    options.serverUrl = AdServerUrl(settings);
    if (settings.IsDefined(CA_FILE_SETTING)) options.caFile = settings.Get(CA_FILE_SETTING);
    // The text is looked up when the layer calls this, not at install, so it follows the
    // localization of that moment.
    options.rewardNotGrantedText = [] {
        return LocalizationManager::Instance()->GetLocalizedTextForTag(REWARD_NOT_GRANTED_TAG).value_or("");
    };
    return engine::ads::AdMediation::Install(engine, std::move(options));
}
