// Clips the children of its object to its rectangle (a scroll view's viewport). Pointer hits
// outside the rectangle do not reach the children either.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {
  public:
    RectMask() = default;
    RectMask(const RectMask& other) = default;
    SW_CLONEABLE(RectMask)
};

}  // namespace engine
