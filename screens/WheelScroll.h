// The mouse wheel on a vertical scroll view: each notch moves the content by a step, kept within
// the content, as a desktop player expects of a list.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

class WheelScroll : public engine::Component, public engine::IScrollHandler {
  public:
    WheelScroll() = default;
    WheelScroll(const WheelScroll& other) = default;
    SW_CLONEABLE(WheelScroll)

    // Canvas units per notch.
    float step = 200;

    void OnScroll(engine::PointerEventData& data) override;
};
