// A player's progress as the game server keeps it: the push body and the heart of the pull reply.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/VTLData.h"
#include "engine/io/JsonRecord.h"

struct VTLDataPlayerModel {
    std::shared_ptr<VTLData> data = std::make_shared<VTLData>();
    std::optional<std::string> social_id;
    std::optional<std::string> email;
    std::optional<std::string> name;
};
SW_JSON_RECORD(VTLDataPlayerModel, data, social_id, email, name)
