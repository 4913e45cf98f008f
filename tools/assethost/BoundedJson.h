// JSON from outside the host, read with bounds: a text nested deeper than `maxDepth` arrays and
// objects, or holding a NUL byte anywhere, is refused while it is parsed, before a deep tree exists
// that serialising or destroying it again would have to recurse through.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace assethost {

// A push nests six levels at most (body, progress, level list, record, found positions, position); the
// bound leaves ample room for every other body the host reads.
constexpr int kMaxJsonDepth = 32;

// None for a text that is not one JSON value, is nested too deeply or holds a NUL byte (which
// nlohmann's reader takes for the end of the input, so that whatever follows it would pass unread).
std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace assethost
