/*
 * Resets a level record and bounds its counters.
 */
#include "core/VTLLevelModel.h"

#include <algorithm>

#include "core/CounterLimit.h"

void VTLLevelModel::Reset(bool locked) {
    hintUsed = 0;
    progressStatus = 0;
    lifeTaken = 0;
    timeSpent = 0.0f;
    differencesFound = 0;
    // Leaves an empty list rather than none, so positions can be added straight away.
    posFound.emplace();
    unlocked = locked ? 0 : 1;
}

void VTLLevelModel::ClampCounts() {
    for (int* count : {&hintUsed, &hintRemaining, &lifeTaken, &differencesFound})
        *count = std::clamp(*count, 0, MAX_RECORD_COUNT);
}
