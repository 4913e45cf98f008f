// Keeps the gameplay screen's pictures in step with the banner while it is active: room for the
// banner while it shows, and the banner hidden when it reports gone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IAdBannerLayout;

class VTLGameplayPositionBaseOnAd : public engine::Component {
  public:
    // Scene data: the picture layout component, which answers IAdBannerLayout.
    engine::Ref<engine::Component> scale;

    void OnBannerOpened(bool isOpened);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    IAdBannerLayout* Layout() const;
};
