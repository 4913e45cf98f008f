// A debug overlay in the screen's top-left corner: the smoothed frame time and frame rate, in red.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

class FPSDisplay : public engine::Component, public engine::IGuiHandler {
  public:
    FPSDisplay() = default;
    FPSDisplay(const FPSDisplay& other) : Component(other) {}
    SW_CLONEABLE(FPSDisplay)

    // Seconds; follows each frame's duration by a tenth of the difference.
    float deltaTime = 0;

    void OnGUI() override;
    // "16.7 ms (60 fps)".
    static std::string FormatLabel(float deltaTime);

  protected:
    void Update() override;
};
