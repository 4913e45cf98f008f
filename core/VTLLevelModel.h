// One level record: the element of the save file and of the progress sent to the game server.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/JsonRecord.h"

struct VTLLevelModel {
    int level = 0;
    // Picture base name (sprites imgName + "a" and + "b"; the marker row's imageId).
    std::optional<std::string> imgName;
    std::optional<std::string> imgSource;
    // 0 not started, 1 playing, 2 won.
    int progressStatus = 0;
    // 1 playable, 0 locked.
    int unlocked = 0;
    int hintUsed = 0;
    int hintRemaining = 0;
    int lifeTaken = 0;
    // Seconds of game time over all attempts.
    float timeSpent = 0;
    int differencesFound = 0;
    // Anchored positions of the differences found so far; none until the first is found or the
    // record is reset, and whoever adds to it creates it first.
    std::optional<std::vector<engine::Vector3>> posFound;

    // Clears the progress and the statistics; keeps level, names and hintRemaining.
    void Reset(bool locked);
    // Holds the counts that play adds to within 0..MAX_RECORD_COUNT.
    void ClampCounts();
};
SW_JSON_RECORD(VTLLevelModel, level, imgName, imgSource, progressStatus, unlocked, hintUsed, hintRemaining,
               lifeTaken, timeSpent, differencesFound, posFound)

// Records are shared by reference: the data model's lists, the level grids and the selection hold
// the same objects.
using VTLLevelModelList = std::vector<std::shared_ptr<VTLLevelModel>>;
