#include "online/VTLTapdaqAdapter.h"

#include <cmath>

#include "core/CoreServices.h"
#include "core/VTLAppConfigurationData.h"
#include "core/VTLGameData.h"
#include "core/VTLSoundManager.h"
#include "engine/ads/AdMediation.h"
#include "engine/core/Engine.h"
#include "engine/io/Reachability.h"
#include "engine/net/RetrySchedule.h"
#include "engine/ui/Camera.h"
#include "online/AdServices.h"

namespace {

using engine::ads::AdEvent;
using engine::ads::PrivacyStatus;

constexpr const char* BANNER_TAG = "default";
constexpr const char* REQUEST_BANNER = "RequestBanner";
constexpr float BANNER_RETRY_SECONDS = 80.0f;
constexpr float REWARD_WAIT_SECONDS = 1.0f;
constexpr float OLD_ONE_WAIT_SECONDS = 2.0f;
constexpr float LEADERBOARD_ASPECT = 0.6f;

bool IsType(const AdEvent& e, const char* type) { return e.adType == type; }

}  // namespace

engine::Event<bool> VTLTapdaqAdapter::OnPlayVideoComplete;
engine::Event<> VTLTapdaqAdapter::OnVideoRewarded;
engine::Event<bool> VTLTapdaqAdapter::OnVideoLoad;
engine::Event<bool> VTLTapdaqAdapter::onBannerOpened;

engine::ads::AdMediation& VTLTapdaqAdapter::Sdk() { return AdServices::Mediation(engine()); }

engine::ads::BannerSize VTLTapdaqAdapter::BannerSizeForAspect(float aspect) {
    // A NaN compares false, so it falls to the smart size too.
    return aspect >= LEADERBOARD_ASPECT ? engine::ads::BannerSize::Leaderboard
                                        : engine::ads::BannerSize::Smart;
}

void VTLTapdaqAdapter::OnEnable() { SubscribeCallback(); }
void VTLTapdaqAdapter::OnDisable() { UnSubscribeCallback(); }
void VTLTapdaqAdapter::Start() { Initialize(); }

// A failed configuration is tried again on the first frame the device is online once its wait is over.
void VTLTapdaqAdapter::Update() {
    if (isCantLoadConfig && !isIniting && configRetryDue_ &&
        CoreServices::Reachability(engine()).IsReachable())
        Initialize();
}

void VTLTapdaqAdapter::Initialize() {
    isIniting = true;
    configRetryDue_ = false;
    engine::ads::AdMediation& sdk = Sdk();
    sdk.Init();
    sdk.SetUserSubjectToGdpr(PrivacyStatus::True);
    sdk.SetConsent(PrivacyStatus::True);
    sdk.SetAgeRestrictedUser(PrivacyStatus::True);
}

void VTLTapdaqAdapter::SubscribeCallback() {
    engine::ads::AdMediation& sdk = Sdk();
    sdk.configurationLoaded.Add([this] { LoadedConfig(); }, this);
    sdk.configurationFailed.Add([this](const engine::ads::AdLayerError& e) { FailedToLoadConfig(e); }, this);
    sdk.adAvailable.Add([this](const AdEvent& e) { AdAvailable(e); }, this);
    sdk.adNotAvailable.Add([this](const AdEvent& e) { AdNotAvailable(e); }, this);
    sdk.adWillDisplay.Add([this](const AdEvent& e) { AdWillDisplay(e); }, this);
    sdk.adDidDisplay.Add([this](const AdEvent& e) { AdDidDisplay(e); }, this);
    sdk.adDidFailToDisplay.Add([this](const AdEvent& e) { AdDidFailToDisplay(e); }, this);
    sdk.adClicked.Add([this](const AdEvent& e) { AdClicked(e); }, this);
    sdk.adClosed.Add([this](const AdEvent& e) { AdClosed(e); }, this);
    sdk.adError.Add([this](const AdEvent& e) { AdError(e); }, this);
    sdk.rewardValidated.Add([this](const engine::ads::AdReward& r) { RewardVideoValidated(r); }, this);
}

void VTLTapdaqAdapter::UnSubscribeCallback() {
    // At shutdown the layer may be gone already; its events went with it.
    engine::ads::AdMediation* found = AdServices::Find(engine());
    if (!found) return;
    engine::ads::AdMediation& sdk = *found;
    sdk.configurationLoaded.RemoveAll(this);
    sdk.configurationFailed.RemoveAll(this);
    sdk.adAvailable.RemoveAll(this);
    sdk.adNotAvailable.RemoveAll(this);
    sdk.adWillDisplay.RemoveAll(this);
    sdk.adDidDisplay.RemoveAll(this);
    sdk.adDidFailToDisplay.RemoveAll(this);
    sdk.adClicked.RemoveAll(this);
    sdk.adClosed.RemoveAll(this);
    sdk.adError.RemoveAll(this);
    sdk.rewardValidated.RemoveAll(this);
}

void VTLTapdaqAdapter::LoadedConfig() {
    isCantLoadConfig = false;
    isIniting = false;
    configFailures_ = 0;
    RequestInterstitial();
    Sdk().Load(engine::ads::kRewardedVideoType, placementTag);
    RequestBanner();
}

void VTLTapdaqAdapter::FailedToLoadConfig(const engine::ads::AdLayerError& error) {
    logMessage("Failed to load the ad configuration: " + error.message);
    isCantLoadConfig = true;
    isIniting = false;
    ++configFailures_;
    StartCoroutine(WaitBeforeConfigRetry(engine::RetryDelaySeconds(configFailures_)));
}

// The same waits as the bundle downloads': the first retry at once, then from 1 s doubling up to
// 10 s. The wait is a deadline, so an idle loop sleeps through it.
engine::Routine VTLTapdaqAdapter::WaitBeforeConfigRetry(float delay) {
    if (delay > 0) co_await engine::WaitForSecondsRealtime(delay);
    configRetryDue_ = true;
}

void VTLTapdaqAdapter::AdAvailable(const AdEvent& e) {
    logMessage("Ad available: " + e.adType + " " + e.tag);
    if (IsType(e, BANNER_TYPE)) {
        isBannerLoad_ = true;
        ShowBanner();
        InvokeBannerOpen(true);
    } else if (IsType(e, VIDEO_TYPE)) {
        InvokeVideoLoad(true);
    }
}

void VTLTapdaqAdapter::AdNotAvailable(const AdEvent& e) {
    logMessage("Ad not available: " + e.adType + " " + e.tag + " " + e.error.message);
    if (IsType(e, BANNER_TYPE)) {
        isBannerLoad_ = false;
        InvokeBannerOpen(false);
        if (!isCantLoadConfig) Invoke(REQUEST_BANNER, BANNER_RETRY_SECONDS);
    } else if (IsType(e, VIDEO_TYPE)) {
        InvokeVideoLoad(false);
    }
}

void VTLTapdaqAdapter::AdWillDisplay(const AdEvent& e) {
    logMessage("Ad will display: " + e.adType + " " + e.tag);
    if (!IsType(e, VIDEO_TYPE)) return;
    // A wait still running from an earlier close goes on; only the handle is dropped.
    corWaitReward = {};
    isVideoReceivedRewarded = false;
}

void VTLTapdaqAdapter::AdDidDisplay(const AdEvent& e) {
    logMessage("Ad did display: " + e.adType + " " + e.tag);
}

void VTLTapdaqAdapter::AdDidFailToDisplay(const AdEvent& e) {
    logMessage("Ad did fail to display: " + e.adType + " " + e.tag + " " + e.error.message);
}

void VTLTapdaqAdapter::AdClicked(const AdEvent& e) { logMessage("Ad clicked: " + e.adType + " " + e.tag); }

void VTLTapdaqAdapter::AdClosed(const AdEvent& e) {
    logMessage("Ad closed: " + e.adType + " " + e.tag);
    if (IsType(e, BANNER_TYPE)) {
        InvokeBannerOpen(false);
    } else if (IsType(e, INTERSTITIAL_TYPE)) {
        RequestInterstitial();
    } else if (IsType(e, VIDEO_TYPE)) {
        if (isVideoReceivedRewarded) {
            InvokeVideoRewardCallback(true);
            return;
        }
        if (corWaitReward.IsRunning()) StopCoroutine(corWaitReward);
        // A reward validated during the wait still makes the completion true.
        corWaitReward = StartCoroutine(
            DelayAction(REWARD_WAIT_SECONDS, [this] { InvokeVideoRewardCallback(isVideoReceivedRewarded); }));
    }
}

void VTLTapdaqAdapter::AdError(const AdEvent& e) {
    logMessage("Ad error: " + e.adType + " " + e.tag + " " + e.error.message);
}

void VTLTapdaqAdapter::RewardVideoValidated(const engine::ads::AdReward& reward) {
    logMessage("Reward validated: " + reward.RewardName + " " + std::to_string(reward.RewardAmount));
    if (reward.RewardValid) InvokeRewardCallBack();
}

void VTLTapdaqAdapter::SetShowBanner(bool is_show, BannerPosition position) {
    bannerPosition = position;
    ShowBannter(is_show);
}

void VTLTapdaqAdapter::ShowBannter(bool is_show) {
    if (!is_show) {
        HideBanner();
        return;
    }
    // Without a data model the built-in settings are in force.
    const VTLGameData* data = VTLGameData::instance;
    const bool enabled = !data || !data->appConfigurationData || data->appConfigurationData->isBannerEnabled;
    if (enabled) {
        ShowBanner();
    } else {
        DestroyBanner();
    }
}

void VTLTapdaqAdapter::ShowBanner() {
    if (isBannerLoad_) {
        Sdk().ShowBanner(BANNER_TAG, BannerPosition::Bottom);
    } else {
        RequestBanner();
    }
}

void VTLTapdaqAdapter::RequestBanner() {
    if (isBannerLoad_) return;
    const engine::Camera* camera = engine::Camera::Main();
    const float aspect = camera ? camera->aspect() : std::nanf("");
    Sdk().LoadBanner(BANNER_TAG, BannerSizeForAspect(aspect));
}

void VTLTapdaqAdapter::HideBanner() { Sdk().HideBanner(BANNER_TAG); }

void VTLTapdaqAdapter::DestroyBanner() {
    isBannerLoad_ = false;
    Sdk().HideBanner(BANNER_TAG);
    InvokeBannerOpen(false);
}

void VTLTapdaqAdapter::InvokeBannerOpen(bool isOpen) {
    isBannerOpen_ = isOpen;
    onBannerOpened.Raise(isOpen);
}

void VTLTapdaqAdapter::RequestInterstitial() { Sdk().Load(INTERSTITIAL_TYPE, placementTag); }

bool VTLTapdaqAdapter::IsInsterstitailAvailable() {
    if (Sdk().IsReady(INTERSTITIAL_TYPE, placementTag)) return true;
    RequestInterstitial();
    return false;
}

void VTLTapdaqAdapter::ShowInterstitial() {
    if (IsInsterstitailAvailable()) {
        Sdk().Show(INTERSTITIAL_TYPE, placementTag);
    } else {
        RequestInterstitial();
    }
}

void VTLTapdaqAdapter::RequestInterstitialVideo() { Sdk().Load(engine::ads::kVideoType, placementTag); }

bool VTLTapdaqAdapter::IsInterstialVideoLoaded() {
    if (Sdk().IsReady(engine::ads::kVideoType, placementTag)) return true;
    RequestInterstitialVideo();
    return false;
}

void VTLTapdaqAdapter::ShowInterstialVideo() {
    if (IsInterstialVideoLoaded()) {
        Sdk().Show(engine::ads::kVideoType, placementTag);
    } else {
        ResetGameSound();
    }
}

void VTLTapdaqAdapter::ShowRewardBasedVideo() {
    engine::ads::AdMediation& sdk = Sdk();
    if (sdk.IsReady(VIDEO_TYPE, placementTag)) {
        sdk.Show(VIDEO_TYPE, placementTag);
        return;
    }
    // The caller paused the music before asking; no completion follows.
    sdk.Load(VIDEO_TYPE, placementTag);
    ResetGameSound();
}

void VTLTapdaqAdapter::RequestRewardBasedVideo() { Sdk().Load(VIDEO_TYPE, placementTag); }
void VTLTapdaqAdapter::LoadRewardedVideoInterstitial() { Sdk().Load(VIDEO_TYPE, placementTag); }
bool VTLTapdaqAdapter::IsVideoLoaded() { return Sdk().IsReady(VIDEO_TYPE, placementTag); }

void VTLTapdaqAdapter::InvokeVideoLoad(bool isLoad) { OnVideoLoad.Raise(isLoad); }
void VTLTapdaqAdapter::InvokeVideoRewardCallback(bool isReward) { OnPlayVideoComplete.Raise(isReward); }

void VTLTapdaqAdapter::InvokeRewardCallBack() {
    isVideoReceivedRewarded = true;
    OnVideoRewarded.Raise();
}

void VTLTapdaqAdapter::ResetGameSound() {
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlayMusic();
}

engine::Routine VTLTapdaqAdapter::DelayAction(float delay, std::function<void()> action) {
    engine::Engine& running = engine();
    const double deadline = running.time().realtimeSinceStartup + delay;
    while (running.time().realtimeSinceStartup < deadline) co_await engine::NextFrame();
    if (action) action();
}

void VTLTapdaqAdapter::LoadStaticInterstitial() { Sdk().Load(INTERSTITIAL_TYPE, placementTag); }
void VTLTapdaqAdapter::LoadVideoInterstitial() { Sdk().Load(engine::ads::kVideoType, placementTag); }

void VTLTapdaqAdapter::TestShowBanner(BannerPosition position) {
    if (Sdk().IsBannerReady(BANNER_TAG)) Sdk().ShowBanner(BANNER_TAG, position);
}

engine::Routine VTLTapdaqAdapter::WaitingOldOneRemove(std::function<void()> callback) {
    co_await engine::WaitForSeconds(OLD_ONE_WAIT_SECONDS);
    if (callback) callback();
}

void VTLTapdaqAdapter::logMessage(const std::string&) {}

bool VTLTapdaqAdapter::OnMessage(std::string_view name, const std::any&) {
    if (name != REQUEST_BANNER) return false;
    RequestBanner();
    return true;
}
