// The signed-in player's identity as the social network gives it.
#pragma once

#include <optional>
#include <string>

struct VTLFacebookUser {
    std::optional<std::string> email;
    std::optional<std::string> userName;
    std::optional<std::string> userId;
    std::optional<std::string> profileUrl;
    int score = 0;
};
