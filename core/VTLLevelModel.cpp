#include "core/VTLLevelModel.h"

void VTLLevelModel::Reset(bool locked) {
    hintUsed = 0;
    progressStatus = 0;
    lifeTaken = 0;
    timeSpent = 0.0f;
    differencesFound = 0;
    posFound.emplace();
    unlocked = locked ? 0 : 1;
}
