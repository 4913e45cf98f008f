#include "online/VTLTapdaqVideoRequestService.h"

#include "core/CoreServices.h"
#include "core/VTLGameSystem.h"
#include "core/VTLSoundManager.h"
#include "engine/ads/AdMediation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Reachability.h"
#include "online/AdServices.h"
#include "online/VTLTapdaqAdapter.h"
#include "online/VTLTapdaqListener.h"

namespace {

constexpr float NEXT_REQUEST_SECONDS = 60.0f;
const std::string DEFAULT_TAG = "default";

}  // namespace

// The service lives for the whole run; leaving the event when it dies keeps a later engine's raise
// from reaching it.
void VTLTapdaqVideoRequestService::Awake() {
    VTLTapdaqAdapter::OnVideoLoad.Add([this](bool isLoad) { OnVideoLoaded(isLoad); }, this);
}

void VTLTapdaqVideoRequestService::OnDestroy() { VTLTapdaqAdapter::OnVideoLoad.RemoveAll(this); }

void VTLTapdaqVideoRequestService::Start() {
    gameObject().AddComponent<VTLTapdaqListener>();
    admobMediatorVideo = VTLGameSystem::Instance()._tapdaqMediatorService;
    RequestVideo();
}

const std::string& VTLTapdaqVideoRequestService::Tag() const {
    const VTLTapdaqAdapter* adapter = admobMediatorVideo.get();
    return adapter ? adapter->placementTag : DEFAULT_TAG;
}

bool VTLTapdaqVideoRequestService::isVideoReward() const {
    return AdServices::Mediation(engine()).IsReady(engine::ads::kRewardedVideoType, Tag());
}

void VTLTapdaqVideoRequestService::ShowVideoAds() {
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PauseMusic();
    ads = false;
    if (VTLTapdaqAdapter* adapter = admobMediatorVideo.get()) adapter->ShowRewardBasedVideo();
}

void VTLTapdaqVideoRequestService::RequestVideo() {
    engine::ads::AdMediation& sdk = AdServices::Mediation(engine());
    ads = sdk.IsReady(engine::ads::kRewardedVideoType, Tag());
    if (!ads) sdk.Load(engine::ads::kRewardedVideoType, Tag());
}

void VTLTapdaqVideoRequestService::OnVideoLoaded(bool) {
    ads = AdServices::Mediation(engine()).IsReady(engine::ads::kRewardedVideoType, Tag());
    if (!ads) StartCoroutine(DelayNextVideoRequest());
}

engine::Routine VTLTapdaqVideoRequestService::DelayNextVideoRequest() {
    co_await WaitInSecond(NEXT_REQUEST_SECONDS);
    // Offline, this retry ends here; the next report or completed video asks again.
    if (!CoreServices::Reachability(engine()).IsReachable()) co_return;
    RequestVideo();
}

// Measured on the scene's clock, which restarts at a scene load while the deadline stays. One
// deadline rather than a check every frame, so that an idle loop sleeps until it.
engine::Routine VTLTapdaqVideoRequestService::WaitInSecond(float delay) {
    co_await engine::WaitUntilSceneTime(engine().time().timeSinceLevelLoad + delay);
}
