/*
 * Finds the mediation layer among the engine's services, or installs the server-backed one with
 * default options on first use; Install takes the caller's options instead.
 */
#include "engine/ads/AdMediation.h"

#include "engine/ads/ServerAdMediation.h"
#include "engine/platform/EngineService.h"

namespace engine::ads {

AdMediation& AdMediation::Of(Engine& engine) {
    if (auto* installed = FindService<AdMediation>(engine)) return *installed;
    return Install(engine, {});
}

AdMediation& AdMediation::Install(Engine& engine, AdMediationOptions options) {
    return InstallService<AdMediation>(engine, "AdMediation",
                                       std::make_unique<ServerAdMediation>(engine, std::move(options)));
}

}  // namespace engine::ads
