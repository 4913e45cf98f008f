// The ad layer over an ad server (internal: reach it through AdMediation). Every call that needs
// the server starts a request on the layer's web client and returns; replies are taken up at the
// start of each frame, and the events they cause are raised there, in order. A creative is kept as
// its PNG bytes and decoded only when its advert shows: a banner's at once (it is small), a
// full-screen one's on a worker while the advert's backdrop is already up.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/ads/AdFetch.h"
#include "engine/ads/AdMediation.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/CreativeSheet.h"
#include "engine/core/FrameSystem.h"
#include "engine/net/WebClient.h"

namespace engine::ads {

class ServerAdMediation final : public AdMediation, public FrameSystem {
  public:
    ServerAdMediation(Engine& engine, AdMediationOptions options);
    ~ServerAdMediation() override;

    void Init() override;
    void SetUserSubjectToGdpr(PrivacyStatus status) override { gdpr_ = status; }
    void SetConsent(PrivacyStatus status) override { consent_ = status; }
    void SetAgeRestrictedUser(PrivacyStatus status) override { ageRestricted_ = status; }
    bool IsConfigured() const override { return configured_; }

    void LoadBanner(const std::string& tag, BannerSize size) override;
    bool IsBannerReady(const std::string& tag) const override;
    void ShowBanner(const std::string& tag, BannerPosition position) override;
    void HideBanner(const std::string& tag) override;

    void Load(const std::string& type, const std::string& tag) override;
    bool IsReady(const std::string& type, const std::string& tag) const override;
    void Show(const std::string& type, const std::string& tag) override;
    bool IsShowingFullScreen() const override { return overlay_.fullScreenVisible(); }

    void BeginFrame() override;
    void Animate() override;
    bool AwaitsOutsideWork() const override;
    // A playing video, and events queued for the next frame's start.
    bool MovesByItself() const override { return overlay_.videoPlaying() || !pending_.empty(); }

  private:
    using SlotKey = std::pair<std::string, std::string>;  // type, tag
    enum class SlotState { Empty, Filling, Fetching, Ready, Showing };

    // What the server filled a request with.
    struct Fill {
        std::string id;
        std::string creativeUrl;
        std::string link;
        int frames = 1;
        int columns = 1;
        float seconds = 0;
        double expiresAt = 0;  // real time since start-up
    };
    // A full-screen creative's frames, decoded on a worker once its advert shows.
    struct Decoding {
        std::vector<SpritePtr> frames;
        std::string error;
    };
    struct Slot {
        SlotState state = SlotState::Empty;
        BannerSize size = BannerSize::Smart;
        AdFetch fetch;
        Fill fill;
        // Held as fetched until the advert shows: the pixels are decoded only for the screen.
        std::optional<CreativeSheet> sheet;
        std::future<Decoding> decoding;
    };

    void StartFill(const SlotKey& key, Slot& slot);
    void PollConfig();
    void PollSlot(const SlotKey& key, Slot& slot);
    void TakeFill(const SlotKey& key, Slot& slot);
    void TakeCreative(const SlotKey& key, Slot& slot);
    void TakeDecoding(const SlotKey& key, Slot& slot);
    void NotAvailable(const SlotKey& key, Slot& slot, int code, const std::string& message);
    void ShowFullScreen(const SlotKey& key, Slot& slot);
    // The banner's creative decoded for the screen; none, with the banner reported gone, when it
    // cannot be.
    std::optional<Creative> DecodedBanner(const SlotKey& key, Slot& slot);
    // The reward of the video on screen was not granted: its end screen says so.
    void RewardNotGranted();
    void FinishVideo(const SlotKey& key, const std::string& fillId);
    void PollReward();
    void OpenLink(const SlotKey& key, const std::string& link);
    AdEvent EventFor(const SlotKey& key, std::string message = {}, AdLayerError error = {}) const;
    // Queues `raise` for the next frame's start.
    void Post(std::function<void()> raise);
    WebClient& Web();
    std::string PrivacyQuery() const;
    std::string Absolute(const std::string& path) const;
    double Now() const;

    Engine& engine_;
    AdMediationOptions options_;
    WebClientOptions webOptions_;
    // One client for every request of the layer, made with the first.
    std::unique_ptr<WebClient> web_;
    AdOverlay overlay_;
    // A full-screen advert was closed by a tap that the interface routed this frame.
    bool closedThisFrame_ = false;
    PrivacyStatus gdpr_ = PrivacyStatus::Unknown;
    PrivacyStatus consent_ = PrivacyStatus::Unknown;
    PrivacyStatus ageRestricted_ = PrivacyStatus::Unknown;
    bool configured_ = false;
    bool configWanted_ = false;
    AdFetch config_;
    std::map<SlotKey, Slot> slots_;
    std::deque<std::function<void()>> pending_;
    AdFetch reward_;
    SlotKey rewardKey_;
};

}  // namespace engine::ads
