// One element of the friends list that the social network gives.
#pragma once

#include <string>

struct VTLFacebookFriendsUser {
    std::string userName;
    std::string userId;
    std::string profileUrl;
};
