// The range of the stored counters that the game adds one to (the play counter, the rating count):
// a value read from the preferences or the game server is held within it, so that the next step
// can never overflow an int, however the stored value came to be.
#pragma once

#include <algorithm>
#include <cstdint>

inline constexpr int MAX_COUNTER = 2147483646;

constexpr int ClampedCounter(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, MAX_COUNTER));
}
