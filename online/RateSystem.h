// Counts won levels in a stored counter and, at every fifth, opens the rating prompt one second of
// game time later, until the player has once gone to the store page from the prompt.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Vantrel::Common {

class RateSystem : public engine::Component {
  public:
    static constexpr const char* LOG_COUNT_KEY = "VTL_RATE_LOG_COUNT";
    static constexpr const char* READY_KEY = "VTL_RATE_READY";
    // Wins counted before the prompt opens.
    static constexpr int WINS_PER_PROMPT = 5;
    static constexpr float SHOW_DELAY_SECONDS = 1.0f;

    // Scene data: count a win as soon as the component starts.
    bool isLogOnStart = false;

    // Wins counted since the last prompt ("VTL_RATE_LOG_COUNT", 0 when absent).
    int un_rate_time_count() const;
    void Setun_rate_time_count(int value);
    // True once the player went to the store page from the prompt ("VTL_RATE_READY" holds 1).
    static bool is_rate_ready();
    static void Setis_rate_ready(bool value);

    // Counts one win; the fifth resets the count and starts ShowRate.
    void LogRate();
    // Waits one second of game time, then asks the game system to open the prompt.
    engine::Routine ShowRate();

  protected:
    void Start() override;
};

}  // namespace Vantrel::Common
