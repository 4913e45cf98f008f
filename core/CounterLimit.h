// The range of the stored counters that the game adds to (the play counter, the rating count, a
// level record's counts): a value read from the preferences, the save file or the game server is
// held within it, so that the next step can never overflow an int, however the value came to be.
#pragma once

#include <algorithm>
#include <cstdint>

inline constexpr int MAX_COUNTER = 2147483646;
// A level record's hints, lives and finds: far beyond what any play reaches, and far enough from the
// int limit that adding an attempt's counts cannot overflow it.
inline constexpr int MAX_RECORD_COUNT = 1000000;

constexpr int ClampedCounter(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, MAX_COUNTER));
}
