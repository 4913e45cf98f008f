/*
 * Builds the advert canvas on first use and then reuses its objects, switching them on and off and
 * swapping sprites. ShowFullScreen resets the state of one run (frame, elapsed time, end text,
 * callbacks), Advance moves it on each frame, and CloseFullScreen drops it before it tells the
 * caller. The frames may come later through ShowFullScreenFrames; until then neither clip nor
 * countdown moves. The objects are held through references that can turn null, so most entry
 * points check them first.
 */
#include "engine/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine::ads {
namespace {

constexpr float kCloseSize = 120;
constexpr float kMargin = 36;
constexpr float kCountdownFontSize = 52;
// Two lines of it fit the countdown's box.
constexpr float kNoticeFontSize = 36;

// Anchors and pivot share one point, so the position is the offset between matching corners. With
// anchor {1, 1} and position {-36, -36} the rectangle's top right corner lies 36 units inside the
// parent's.
RectTransform& Pin(RectTransform& rect, Vector2 anchor, Vector2 size, Vector2 position) {
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

}  // namespace

AdOverlay::~AdOverlay() {
    if (GameObject* layer = layer_.get()) engine_.Destroy(*layer);
}

GameObject& AdOverlay::Layer() {
    if (GameObject* layer = layer_.get()) return *layer;
    GameObject& layer = CreateCanvas(engine_, "AdLayer");
    engine_.DontDestroyOnLoad(layer);
    layer_ = layer.ref();
    return layer;
}

void AdOverlay::ShowBanner(const Creative& creative, BannerSize size, std::function<void()> clicked) {
    // Replaced at each show, while the button's handler is added only once, when the banner is
    // built. The handler reads this member, so a reused banner calls the newest callback and never
    // an older one as well.
    bannerClicked_ = std::move(clicked);
    GameObject* banner = banner_.get();
    if (!banner) {
        banner = &CreateUiObject(Layer(), "Banner").gameObject();
        banner->AddComponent<Image>();
        banner->AddComponent<Button>().onClick.Add([this] {
            if (bannerClicked_) bannerClicked_();
        });
        banner_ = banner->ref();
    }
    auto& rect = *banner->GetComponent<RectTransform>();
    if (size == BannerSize::Smart) {
        // Anchored to both bottom corners, a width delta of 0 gives the parent's full width, and
        // 255 is the plain height.
        rect.SetAnchors({0, 0}, {1, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetSizeDelta({0, kBannerHeight});
        rect.SetAnchoredPosition({0, 0});
    } else {
        Pin(rect, {0.5f, 0}, {kLeaderboardWidth, kLeaderboardHeight}, {0, 0});
    }
    banner->GetComponent<Image>()->SetSprite(creative.frames.empty() ? nullptr : creative.frames.front());
    banner->SetActive(true);
}

// The banner's pixels go with it; the next show decodes them again.
void AdOverlay::HideBanner() {
    GameObject* banner = banner_.get();
    if (!banner) return;
    banner->SetActive(false);
    banner->GetComponent<Image>()->SetSprite(nullptr);
}

bool AdOverlay::bannerVisible() const {
    const GameObject* banner = banner_.get();
    return banner && banner->activeSelf();
}

void AdOverlay::BuildFullScreen() {
    GameObject& screen = Stretch(CreateUiObject(Layer(), "FullScreen")).gameObject();
    // The backdrop takes every pointer hit, so nothing underneath can be pressed.
    screen.AddComponent<Image>().SetColor({0, 0, 0, 1});

    GameObject& picture = Stretch(CreateUiObject(screen, "Creative")).gameObject();
    auto& image = picture.AddComponent<Image>();
    image.SetPreserveAspect(true);
    picture.AddComponent<Button>().onClick.Add([this] {
        if (callbacks_.clicked) callbacks_.clicked();
    });
    fullScreenImage_ = RefTo(&image);

    // Created after the picture, so it lies above it and its taps do not count as clicks on the
    // advert.
    GameObject& close =
        Pin(CreateUiObject(screen, "Close"), {1, 1}, {kCloseSize, kCloseSize}, {-kMargin, -kMargin})
            .gameObject();
    close.AddComponent<Image>().SetColor({0, 0, 0, 0.55f});
    close.AddComponent<Button>().onClick.Add([this] { CloseFullScreen(); });
    auto& cross = Stretch(CreateUiObject(close, "Label")).gameObject().AddComponent<Text>();
    cross.SetText("X");
    cross.SetFontSize(64);
    cross.SetFontStyle(FontStyle::Bold);
    cross.SetAlignment(TextAnchor::MiddleCenter);

    GameObject& counter =
        Pin(CreateUiObject(screen, "Countdown"), {0, 1}, {620, kCloseSize}, {kMargin, -kMargin}).gameObject();
    counter.AddComponent<Image>().SetColor({0, 0, 0, 0.55f});
    auto& text = Stretch(CreateUiObject(counter, "Label"), 12).gameObject().AddComponent<Text>();
    text.SetFontSize(kCountdownFontSize);
    text.SetFontStyle(FontStyle::Bold);
    text.SetAlignment(TextAnchor::MiddleCenter);
    countdown_ = RefTo(&text);
    fullScreen_ = screen.ref();
}

void AdOverlay::ShowFullScreen(const Creative& creative, bool rewarded, FullScreenCallbacks callbacks) {
    if (!fullScreen_.get()) BuildFullScreen();
    shown_ = creative;
    rewarded_ = rewarded;
    callbacks_ = std::move(callbacks);
    elapsed_ = 0;
    finished_ = false;
    notGranted_.clear();
    // No frame has this index, so ShowFrame(0) cannot take the new advert's first frame for the
    // one already shown.
    frame_ = -1;
    ShowFrame(0);
    // The label's parent is the dark box around it; a still picture hides both.
    countdown_->gameObject().parent()->SetActive(shown_.seconds > 0);
    UpdateCountdown();
    // Above the banner, whatever was shown first.
    fullScreen_->SetAsLastSibling();
    fullScreen_->SetActive(true);
}

bool AdOverlay::fullScreenVisible() const {
    const GameObject* screen = fullScreen_.get();
    return screen && screen->activeSelf();
}

void AdOverlay::CloseFullScreen() {
    if (!fullScreenVisible()) return;
    fullScreen_->SetActive(false);
    fullScreenImage_->SetSprite(nullptr);
    shown_ = {};
    // Taken out before the call, so that the closed handler finds the overlay already hidden and
    // empty and can put up another advert without its callbacks being wiped afterwards.
    FullScreenCallbacks callbacks = std::move(callbacks_);
    callbacks_ = {};
    if (callbacks.closed) callbacks.closed();
}

void AdOverlay::ShowFullScreenFrames(std::vector<SpritePtr> frames) {
    // The advert may have been closed while its frames were still being decoded; they are then
    // dropped.
    if (!fullScreenVisible()) return;
    shown_.frames = std::move(frames);
    frame_ = -1;
    ShowFrame(0);
}

void AdOverlay::ShowRewardNotGranted(const std::string& text) {
    if (!fullScreenVisible() || !rewarded_) return;
    notGranted_ = text;
    UpdateCountdown();
}

void AdOverlay::ShowFrame(int frame) {
    // Leaves frame_ untouched when there are no frames, so the first one still gets set once they
    // arrive.
    if (frame == frame_ || shown_.frames.empty()) return;
    frame_ = frame;
    fullScreenImage_->SetSprite(shown_.frames[static_cast<size_t>(frame)]);
}

void AdOverlay::Advance(float realSeconds) {
    if (!fullScreenVisible() || shown_.seconds <= 0 || shown_.frames.empty()) return;
    elapsed_ += realSeconds;
    // The clip loops until the countdown ends: at 2.5 s the index is 15, which in a clip of 12
    // frames shows frame 3. Once finished, the last frame stays.
    const int clipFrame = static_cast<int>(elapsed_ * kClipFramesPerSecond);
    const int frames = static_cast<int>(shown_.frames.size());
    ShowFrame(finished_ ? frames - 1 : clipFrame % std::max(1, frames));
    UpdateCountdown();
    if (!finished_ && elapsed_ >= shown_.seconds) {
        // Set before the callback, so that finished is called once per showing although Advance
        // goes on running.
        finished_ = true;
        ShowFrame(frames - 1);
        UpdateCountdown();
        if (callbacks_.finished) callbacks_.finished();
    }
}

void AdOverlay::UpdateCountdown() {
    Text* text = countdown_.get();
    if (!text || shown_.seconds <= 0) return;
    // Rounded up, so 4.2 s left reads as 5 and 0 appears only at the end. A refusal's text goes
    // before both the end text and the count.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, shown_.seconds - elapsed_)));
    text->SetFontSize(notGranted_.empty() ? kCountdownFontSize : kNoticeFontSize);
    if (!notGranted_.empty()) {
        text->SetText(notGranted_);
    } else if (finished_ || left == 0) {
        text->SetText(rewarded_ ? "Reward earned" : "Video ended");
    } else {
        text->SetText((rewarded_ ? "Reward in " : "Ends in ") + std::to_string(left) + " s");
    }
}

}  // namespace engine::ads
