// How the game-server client reads the server's replies. The server is outside the game's trust:
// each reader gives what a reply holds, or none (with the reason logged) for one it cannot take.
#pragma once

#include <memory>
#include <string_view>

#include "core/VTLAppConfigurationData.h"
#include "core/VTLData.h"
#include "online/VTLUserResponse.h"

namespace GameServerReplies {

// A JSON number 401, or a text of those digits, at the top of the reply: the token was refused.
bool IsRefusedToken(std::string_view reply);
// A login's token; none for an error reply or one without a token text.
std::shared_ptr<VTLUserResponse> ReadLogin(std::string_view reply);
// The player's copy of the progress in a pull's reply.
std::shared_ptr<VTLData> ReadProgress(std::string_view reply);
std::shared_ptr<Vantrel::AppConfiguration::VTLAppConfigurationData> ReadConfiguration(std::string_view reply);

}  // namespace GameServerReplies
