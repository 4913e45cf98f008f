// A debug frame-rate readout: every `frequency` seconds its text shows the measured rate ("60 fps").
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

class ShowFrameRateScript : public engine::Component {
  public:
    ShowFrameRateScript() = default;
    ShowFrameRateScript(const ShowFrameRateScript& other) : Component(other), frequency(other.frequency) {}
    SW_CLONEABLE(ShowFrameRateScript)

    float FramesPerSec = 0;
    // Seconds of game time between measurements.
    float frequency = 0.5f;

  protected:
    void Start() override;

  private:
    engine::Routine FPS();

    engine::Ref<engine::Text> frameRate;
};
