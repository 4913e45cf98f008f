// The row of page dots under the tutorial: the current page's dot lit, the others dim.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class VTLPagingBullet : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Image>> bullets;
    engine::Color colorDisable;
    engine::Color colorEnable;

    void DisableAllBullets();
    // An index past the last dot leaves every dot dim.
    void EnableBulletAt(int index);

  protected:
    void OnEnable() override { EnableBulletAt(0); }
};
