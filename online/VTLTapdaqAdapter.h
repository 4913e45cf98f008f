// The ad adapter's banner switch.
#pragma once

#include "engine/core/Component.h"

enum class BannerPosition { top = 0, bottom = 1, custom = 2 };

class VTLTapdaqAdapter : public engine::Component {
  public:
    void SetShowBanner(bool is_show, BannerPosition position);
};
