// The game server's reply to a pull: the player's record under "data".
#pragma once

#include <memory>

#include "engine/io/JsonRecord.h"
#include "online/VTLDataPlayerModel.h"

struct VTLDataPlayerRespone {
    int code = 0;
    std::shared_ptr<VTLDataPlayerModel> data = std::make_shared<VTLDataPlayerModel>();
};
SW_JSON_RECORD(VTLDataPlayerRespone, code, data)
