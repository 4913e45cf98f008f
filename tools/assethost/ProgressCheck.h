// What the game server stores from a push: a progress record exactly as the game writes one, so that
// every copy it hands back can be read by the game. Anything else is refused whole.
#pragma once

#include <cstddef>

#include <nlohmann/json.hpp>

namespace assethost {

// Far above the catalogue's levels; a list longer than this is no player's progress.
constexpr std::size_t kMaxLevelRecords = 5000;

// {"models": null or at most kMaxLevelRecords level records, "gamePlayCounter": 0 to 2^31-1}, the
// level list optional. A level record holds exactly the level record's members: level >= 1;
// imgName and imgSource texts or null; progressStatus 0 to 2; unlocked 0 or 1; hintUsed,
// hintRemaining, lifeTaken and differencesFound >= 0; timeSpent a number >= 0 that a float holds;
// posFound null or a list of {x, y, z} positions. Every whole number fits a 32-bit int.
bool IsStorableProgress(const nlohmann::json& data);

}  // namespace assethost
