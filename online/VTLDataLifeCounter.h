// Records the game server declares for lives and friends' levels; no operation uses them.
#pragma once

#include <memory>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "online/VTLDataPlayerModel.h"

// Both times are plain doubles and start at 0, as do the lives, so a default record looks the same
// as one whose values are really zero.
struct VTLDataLifeCounter {
    int lives = 0;
    double exit_time = 0;
    float timer = 0;
    double current_time = 0;
};
SW_JSON_RECORD(VTLDataLifeCounter, lives, exit_time, timer, current_time)

struct VTLDataLifeCounterRespone {
    std::shared_ptr<VTLDataLifeCounter> data = std::make_shared<VTLDataLifeCounter>();
    int code = 0;
};
SW_JSON_RECORD(VTLDataLifeCounterRespone, data, code)

struct VTLFriendTopLevel {
    std::vector<VTLDataPlayerModel> data;
};
SW_JSON_RECORD(VTLFriendTopLevel, data)

struct VTLDataResponeFriendTopLevel {
    // Unlike the life counter's reply, this pointer starts null, so test it before use. The lists
    // nest: each element has its own player list under data.
    std::shared_ptr<std::vector<VTLFriendTopLevel>> data;
    int code = 0;
};
SW_JSON_RECORD(VTLDataResponeFriendTopLevel, data, code)
