// (Internal.) Draws the ad layer's adverts above the game on a canvas of its own, kept across scene
// changes: the banner strip at the bottom, and full-screen interstitials and videos with a close
// button, a video's countdown running on real time. Clicks and closes go back through callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ads/AdRecords.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace engine::ads {

// A creative on screen: a still picture (one frame), or a video's frames.
struct Creative {
    std::vector<SpritePtr> frames;
    // Zero for a still picture.
    float seconds = 0;
};

struct FullScreenCallbacks {
    std::function<void()> clicked;
    std::function<void()> closed;
    // A video ran to its end.
    std::function<void()> finished;
};

class AdOverlay {
  public:
    // Canvas units: the banner room that screens keep free at the bottom, and the leaderboard strip.
    static constexpr float kBannerHeight = 255;
    static constexpr float kLeaderboardWidth = 910;
    static constexpr float kLeaderboardHeight = 112;
    // Frames per second of a video creative's clip.
    static constexpr float kClipFramesPerSecond = 6;

    explicit AdOverlay(Engine& engine) : engine_(engine) {}
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;
    ~AdOverlay();

    void ShowBanner(const Creative& creative, BannerSize size, std::function<void()> clicked);
    void HideBanner();
    bool bannerVisible() const;

    // A creative without frames puts up the backdrop, the close button and the countdown, and the
    // clip waits for its frames.
    void ShowFullScreen(const Creative& creative, bool rewarded, FullScreenCallbacks callbacks);
    void ShowFullScreenFrames(std::vector<SpritePtr> frames);
    bool fullScreenVisible() const;
    // A video on screen whose clip or countdown still runs.
    bool videoPlaying() const { return fullScreenVisible() && shown_.seconds > 0 && !finished_; }
    // Closes the full-screen advert as its close button does.
    void CloseFullScreen();
    // A rewarded video's end screen shows `text` instead of the reward.
    void ShowRewardNotGranted(const std::string& text);
    // Moves a video's clip and countdown on; `realSeconds` of real time have passed. A clip without
    // its frames yet stands still.
    void Advance(float realSeconds);

  private:
    GameObject& Layer();
    void BuildFullScreen();
    void ShowFrame(int frame);
    void UpdateCountdown();

    Engine& engine_;
    Ref<GameObject> layer_;
    Ref<GameObject> banner_;
    Ref<GameObject> fullScreen_;
    Ref<Image> fullScreenImage_;
    Ref<Text> countdown_;
    std::function<void()> bannerClicked_;
    FullScreenCallbacks callbacks_;
    Creative shown_;
    bool rewarded_ = false;
    float elapsed_ = 0;
    bool finished_ = false;
    // The end screen's text when the reward was not granted; empty otherwise.
    std::string notGranted_;
    int frame_ = -1;
};

}  // namespace engine::ads
