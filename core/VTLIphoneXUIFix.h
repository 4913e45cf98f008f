// The device-fit component for long screens. It takes itself off its object when it starts, so its
// fixes run only when code calls them; the device is never an iPhone X on this platform.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class VTLIphoneXUIFix : public engine::Component {
  public:
    VTLIphoneXUIFix() = default;
    VTLIphoneXUIFix(const VTLIphoneXUIFix&) = default;
    SW_CLONEABLE(VTLIphoneXUIFix)

    static bool IsiPhoneX() { return false; }

    std::vector<engine::Ref<engine::RectTransform>> panels;
    // The anchored positions that the long-screen fix gives `panels`, pairwise by index.
    std::vector<engine::Vector2> anchorPosition;

    void FixUIOnIphoneX() {}
    // On a screen narrower than about 0.55 (width over height), moves every panel to its position.
    void FixAndroidLong();

  protected:
    void Start() override;
};
