// The game server's login reply: the bearer token and the account.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/io/JsonRecord.h"
#include "online/VTLUser.h"

struct VTLUserResponse {
    std::optional<std::string> jwt;
    std::shared_ptr<VTLUser> user;
};
SW_JSON_RECORD(VTLUserResponse, jwt, user)
