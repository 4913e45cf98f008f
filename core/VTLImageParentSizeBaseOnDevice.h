// Sizes one of the two stacked picture parents: half the picture container's height less the
// spacing between them, at the container's width.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VTLImageParentSizeBaseOnDevice : public engine::Component {
  public:
    VTLImageParentSizeBaseOnDevice() = default;
    VTLImageParentSizeBaseOnDevice(const VTLImageParentSizeBaseOnDevice&) = default;
    SW_CLONEABLE(VTLImageParentSizeBaseOnDevice)

    // The picture layout's `Scale` component; its object carries the container's rectangle and
    // vertical layout group.
    engine::Ref<engine::Component> scaleController;

    void CheckAndChangeSizeBaseOnDevice();
};
