// The game's one link to the ad layer: keeps a banner, a static interstitial and a rewarded video
// loaded under the placement tag "default", shows them on request, retries what failed, and turns
// the layer's events into four static events that the rest of the game follows.
#pragma once

#include <functional>
#include <string>

#include "engine/ads/AdRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine::ads {
class AdMediation;
}

class VTLTapdaqAdapter : public engine::Component {
  public:
    using BannerPosition = engine::ads::BannerPosition;

    // A rewarded video was closed; the argument tells whether its reward was granted.
    static engine::Event<bool> OnPlayVideoComplete;
    // The reward of the rewarded video on screen was validated.
    static engine::Event<> OnVideoRewarded;
    // A rewarded video became available (true) or is not available (false).
    static engine::Event<bool> OnVideoLoad;
    // The banner is shown (true) or gone (false).
    static engine::Event<bool> onBannerOpened;

    bool is_state_show() const { return is_state_show_; }
    bool isVideoReceivedRewarded = false;
    engine::RoutineHandle corWaitReward;
    std::string placementTag = "default";

    static constexpr const char* BANNER_TYPE = "banner";
    static constexpr const char* VIDEO_TYPE = "rewarded_video_interstitial";
    static constexpr const char* INTERSTITIAL_TYPE = "static_interstitial";

    bool isCantLoadConfig = false;
    bool isIniting = false;
    BannerPosition bannerPosition = BannerPosition::Top;
    bool isBannerOpen() const { return isBannerOpen_; }
    bool isBannerLoad() const { return isBannerLoad_; }

    // Phones held upright (aspect below 0.6, or no aspect at all) get the smart banner.
    static engine::ads::BannerSize BannerSizeForAspect(float aspect);

    void Initialize();
    void SubscribeCallback();
    void UnSubscribeCallback();

    void LoadedConfig();
    void FailedToLoadConfig(const engine::ads::AdLayerError& error);
    void AdAvailable(const engine::ads::AdEvent& e);
    void AdNotAvailable(const engine::ads::AdEvent& e);
    void AdWillDisplay(const engine::ads::AdEvent& e);
    void AdDidDisplay(const engine::ads::AdEvent& e);
    void AdDidFailToDisplay(const engine::ads::AdEvent& e);
    void AdClicked(const engine::ads::AdEvent& e);
    void AdClosed(const engine::ads::AdEvent& e);
    void AdError(const engine::ads::AdEvent& e);
    void RewardVideoValidated(const engine::ads::AdReward& reward);

    void SetShowBanner(bool is_show, BannerPosition position);
    void ShowBannter(bool is_show);
    void ShowBanner();
    void RequestBanner();
    void HideBanner();
    void DestroyBanner();
    void InvokeBannerOpen(bool isOpen);

    void RequestInterstitial();
    bool IsInsterstitailAvailable();
    void ShowInterstitial();

    void RequestInterstitialVideo();
    bool IsInterstialVideoLoaded();
    void ShowInterstialVideo();

    void ShowRewardBasedVideo();
    void RequestRewardBasedVideo();
    void LoadRewardedVideoInterstitial();
    bool IsVideoLoaded();
    void InvokeVideoLoad(bool isLoad);
    void InvokeVideoRewardCallback(bool isReward);
    void InvokeRewardCallBack();

    void ResetGameSound();
    // Runs `action` once `delay` seconds of real time have passed; real time runs on while the
    // game's time scale is 0.
    engine::Routine DelayAction(float delay, std::function<void()> action);
    void LoadStaticInterstitial();
    void LoadVideoInterstitial();
    void TestShowBanner(BannerPosition position);
    engine::Routine WaitingOldOneRemove(std::function<void()> callback);
    void logMessage(const std::string& message);

    bool OnMessage(std::string_view name, const std::any& argument) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

  private:
    engine::ads::AdMediation& Sdk();
    engine::Routine WaitBeforeConfigRetry(float delay);

    bool is_state_show_ = false;
    bool isBannerOpen_ = false;
    bool isBannerLoad_ = false;
    // Configuration failures in a row, and whether the wait before the next attempt is over.
    int configFailures_ = 0;
    bool configRetryDue_ = false;
};
