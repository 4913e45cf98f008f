/*
 * Gives an engine its platform services, choosing the recording or the SDL implementation when
 * none is installed yet.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/platform/EngineService.h"
#include "engine/platform/Headless.h"
#include "engine/platform/RecordingPlatformServices.h"
#include "engine/platform/SdlPlatformServices.h"

namespace engine {

PlatformServices& PlatformServices::Of(Engine& engine) {
    if (auto* services = FindService<PlatformServices>(engine)) return *services;
    if (IsHeadlessRun()) return Install(engine, std::make_unique<RecordingPlatformServices>(engine));
    return Install(engine, std::make_unique<SdlPlatformServices>(engine));
}

PlatformServices& PlatformServices::Install(Engine& engine, std::unique_ptr<PlatformServices> services) {
    // The base type is named because the host component is found by its template type: Of looks up
    // PlatformServices, not the derived class.
    return InstallService<PlatformServices>(engine, "PlatformServices", std::move(services));
}

}  // namespace engine
