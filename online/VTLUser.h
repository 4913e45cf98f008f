// The game server's account of a logged-in player; nothing reads it.
#pragma once

#include <optional>
#include <string>

#include "engine/io/JsonRecord.h"

struct VTLUser {
    bool confirmed = false;
    bool blocked = false;
    std::optional<std::string> username;
    std::optional<std::string> email;
    std::optional<std::string> provider;
};
SW_JSON_RECORD(VTLUser, confirmed, blocked, username, email, provider)
