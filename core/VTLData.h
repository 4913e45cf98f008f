// The whole progress as one record: the body exchanged with the game server and the data model's
// snapshot of it.
#pragma once

#include <memory>

#include "core/VTLLevelModel.h"
#include "engine/io/JsonRecord.h"

struct VTLData {
    // The list object itself, shared with whoever built the record; none at creation.
    std::shared_ptr<VTLLevelModelList> models;
    int gamePlayCounter = 0;
};
SW_JSON_RECORD(VTLData, models, gamePlayCounter)
