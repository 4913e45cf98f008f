// The ad mediation layer: fetches its configuration and adverts from an ad server, keeps one
// loaded advert per type and placement tag, draws them above the game (a banner strip at the
// bottom, full-screen interstitials and rewarded videos that take all input while up) and reports
// what happens through its events, on the main thread, from the frame's start.
//
//   AdMediation& ads = AdMediation::Of(engine);
//   ads.configurationLoaded.Add([&] { ads.LoadBanner("default", BannerSize::Smart); });
//   ads.Init();
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdRecords.h"
#include "engine/core/Event.h"

namespace engine {
class Engine;
}

namespace engine::ads {

struct AdMediationOptions {
    // The ad server's base address, such as "https://127.0.0.1:8443/ads".
    std::string serverUrl;
    // An extra certificate authority to trust (the local host's); empty trusts the system's only.
    std::string caFile;
    // Opens an advert's link; empty uses the platform's URL opener.
    std::function<bool(const std::string&)> openUrl;
    // The rewarded video's end-screen text when the server did not grant the reward, in the
    // player's language; empty (or an empty text) gives the English.
    std::function<std::string()> rewardNotGrantedText;
};

class AdMediation {
  public:
    virtual ~AdMediation() = default;

    // The engine's layer: the installed one, else one made with default options (no server, so
    // every request fails as a configuration or network error).
    static AdMediation& Of(Engine& engine);
    static AdMediation& Install(Engine& engine, AdMediationOptions options);

    // Fetches the configuration; configurationLoaded or configurationFailed follows.
    virtual void Init() = 0;
    virtual void SetUserSubjectToGdpr(PrivacyStatus status) = 0;
    virtual void SetConsent(PrivacyStatus status) = 0;
    virtual void SetAgeRestrictedUser(PrivacyStatus status) = 0;
    virtual bool IsConfigured() const = 0;

    virtual void LoadBanner(const std::string& tag, BannerSize size) = 0;
    virtual bool IsBannerReady(const std::string& tag) const = 0;
    virtual void ShowBanner(const std::string& tag, BannerPosition position) = 0;
    virtual void HideBanner(const std::string& tag) = 0;

    // Full-screen adverts: `type` is kStaticInterstitialType, kVideoType or kRewardedVideoType.
    virtual void Load(const std::string& type, const std::string& tag) = 0;
    virtual bool IsReady(const std::string& type, const std::string& tag) const = 0;
    virtual void Show(const std::string& type, const std::string& tag) = 0;

    // Whether a full-screen advert is on screen (the game underneath then gets no input).
    virtual bool IsShowingFullScreen() const = 0;

    // Raised at the start of a frame, in the order things happened; the advert events carry the
    // advert's type and tag.
    Event<> configurationLoaded;
    Event<const AdLayerError&> configurationFailed;
    Event<const AdEvent&> adAvailable;
    Event<const AdEvent&> adNotAvailable;
    Event<const AdEvent&> adWillDisplay;
    Event<const AdEvent&> adDidDisplay;
    Event<const AdEvent&> adDidFailToDisplay;
    Event<const AdEvent&> adClicked;
    Event<const AdEvent&> adClosed;
    Event<const AdEvent&> adError;
    Event<const AdReward&> rewardValidated;
};

}  // namespace engine::ads
