// The stand-alone analytics service's start-up component, on the game system's child object
// "FlurryHelper": it makes the service's one instance when it is created.
#pragma once

#include "engine/core/Component.h"

class StandaloneAnalyticsStartup : public engine::Component {
  protected:
    void Awake() override;
};
