// A test component for crash reporting: raises an unhandled error on its first frame and then on
// every 61st frame while it is active; the engine logs it and the game runs on.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class VTLFirebaseCrashTesting : public engine::Component {
  public:
    VTLFirebaseCrashTesting() = default;
    VTLFirebaseCrashTesting(const VTLFirebaseCrashTesting&) = default;
    SW_CLONEABLE(VTLFirebaseCrashTesting)

    // Frames left before the next test error.
    int32_t updatesBeforeException = 0;

  protected:
    void Start() override { updatesBeforeException = 0; }
    void Update() override;
};
