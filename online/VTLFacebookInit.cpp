/*
 * Brings the social SDK up when the component awakes: a running SDK is only told of the
 * activation, otherwise the completion of Init signals it after confirming the start.
 */
#include "online/VTLFacebookInit.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/social/SocialSdk.h"
#include "online/OnlinePlatform.h"
#include "online/VTLFacebookService.h"

void VTLFacebookInit::Awake() {
    engine::SocialSdk& sdk = OnlinePlatform::Social(engine());
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    engine::Log::Info("Initialize the Facebook SDK");
    // The callbacks hold the engine and the SDK, not this component, so they do not depend on the
    // scene object still existing.
    engine::Engine& run = engine();
    sdk.Init(
        VTLFacebookService::SdkConfig(run),
        [&sdk] {
            if (!sdk.IsInitialized()) {
                engine::Log::Info("Failed to Initialize the Facebook SDK");
                return;
            }
            engine::Log::Info("Signal an app activation App Event");
            sdk.ActivateApp();
        },
        [&run](bool isGameShown) { run.time().timeScale = isGameShown ? 1.0f : 0.0f; });
}
