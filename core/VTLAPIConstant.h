// Addresses of the game-server interface: the configured API host followed by each path.
#pragma once

#include <string>

struct VTLAPIConstant {
    // Scheme and host of the game API server, no trailing slash: the "api-host" setting.
    static std::string rootApi();
    static std::string URL_LOGIN();
    static std::string URL_GET_PLAYER_DATA();
    // The text "{socialId}" is replaced by the caller.
    static std::string URL_UPDATE_PLAYER_DATA();
    static std::string URL_GET_PLAYER_FRIENDS();
    static std::string URL_GET_ADS_CONFIG();
};
