// Whether a copy of the progress from the game server can take the place of the local save: every
// record well formed, in range and of a level the catalogue has, each level once. The server is
// outside the game's trust, and a copy that wins the conflict rule replaces the player's save.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CounterLimit.h"
#include "core/VTLData.h"
#include "core/VTLImageRef.h"

inline constexpr float MAX_RECORD_SECONDS = 1e9f;

// None when the copy is sound, else what is wrong with it, for the log. A copy without a level
// list passes: it holds nothing that could replace a record.
std::optional<std::string> ServerCopyFault(const VTLData& copy, const std::vector<VTLImageRef>& catalogue);
