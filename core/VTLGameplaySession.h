// The statistics of the running attempt at a level, added into its record when the attempt ends.
#pragma once

#include <memory>

#include "core/VTLLevelModel.h"

namespace engine {
struct Time;
}

class VTLGameplaySession {
  public:
    // Times are read from the engine's scaled game time, so paused stretches are not counted.
    explicit VTLGameplaySession(const engine::Time& clock) : clock_(clock) {}

    void StartTime();
    void EndTime();
    void UseHint();
    void TakeLife();
    // Adds this attempt's time, hints and wrong taps to `model`'s totals.
    void ApplyStatsToModel(const std::shared_ptr<VTLLevelModel>& model) const;
    void Reset();

  private:
    float timeSpent = 0;
    int hintUsed = 0;
    int lifeTaken = 0;
    float startTime = 0;
    const engine::Time& clock_;
};
