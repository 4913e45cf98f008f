// The win group of the results panel: the level's lives taken, hints used and time spent over all
// its attempts.
#pragma once

#include <string>

#include "core/VTLLevelModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class VTLWinGroup : public engine::Component {
  public:
    engine::Ref<engine::Text> textLifeTaken;
    engine::Ref<engine::Text> textHintUsed;
    engine::Ref<engine::Text> textTimeSpent;

    void SetStatsFromModel(const VTLLevelModel& model);
    // "00" style: at least two digits.
    static std::string TwoDigits(long value);
    // Whole seconds as minutes and seconds, "02:05"; minutes grow past two digits ("100:00").
    static std::string MinutesAndSeconds(float seconds);
};
