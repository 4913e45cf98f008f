/*
 * Builds the server addresses by joining the host from the engine's settings and a fixed path.
 */
#include "core/VTLAPIConstant.h"

#include "core/CoreServices.h"
#include "engine/core/Engine.h"
#include "engine/io/Settings.h"

// Read from the settings at each call, so it needs a running engine. The paths below bring their
// own leading slash.
std::string VTLAPIConstant::rootApi() {
    return CoreServices::Settings(*engine::Engine::Current()).Get(CoreServices::API_HOST_SETTING);
}

std::string VTLAPIConstant::URL_LOGIN() { return rootApi() + "/api/players/login"; }

std::string VTLAPIConstant::URL_GET_PLAYER_DATA() { return rootApi() + "/api/players/getPlayerData"; }

std::string VTLAPIConstant::URL_UPDATE_PLAYER_DATA() {
    return rootApi() + "/api/players/updatePlayerData/{socialId}";
}

std::string VTLAPIConstant::URL_GET_PLAYER_FRIENDS() { return rootApi() + "/api/players/friends/{socialId}"; }

std::string VTLAPIConstant::URL_GET_ADS_CONFIG() { return rootApi() + "/api/getAdConfig"; }
