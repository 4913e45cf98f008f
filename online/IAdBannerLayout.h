// What a screen's picture layout answers when the banner comes or goes: the layout keeps room for
// a banner while `hasBanner` is true. Declared here so the ad layer's listener can reach the
// gameplay layout, which sits above it.
#pragma once

class IAdBannerLayout {
  public:
    virtual void PositioningBaseOnAdBanner(bool hasBanner) = 0;

  protected:
    ~IAdBannerLayout() = default;
};
