#include "gameplay/VTLWinGroup.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/Text.h"

std::string VTLWinGroup::TwoDigits(long value) {
    char text[32];
    std::snprintf(text, sizeof text, "%02ld", value);
    return text;
}

std::string VTLWinGroup::MinutesAndSeconds(float seconds) {
    const double whole = std::trunc(static_cast<double>(seconds));
    // A damaged record's time (not a number, or beyond any real play) shows as no time rather than
    // overflowing the conversion.
    const long total = std::isfinite(whole) && std::fabs(whole) < 1e15 ? static_cast<long>(whole) : 0;
    return TwoDigits(total / 60) + ":" + TwoDigits(total % 60);
}

void VTLWinGroup::SetStatsFromModel(const VTLLevelModel& model) {
    if (textLifeTaken) textLifeTaken->SetText(TwoDigits(model.lifeTaken));
    if (textHintUsed) textHintUsed->SetText(TwoDigits(model.hintUsed));
    if (textTimeSpent) textTimeSpent->SetText(MinutesAndSeconds(model.timeSpent));
}
