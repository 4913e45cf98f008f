// Moments kept in the preference store, and how long ago they were. A moment is stored as the
// decimal text of its milliseconds since 1970-01-01 UTC.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

class VTLDateUtils {
  public:
    using DateTime = std::chrono::system_clock::time_point;

    static void SaveCurrentDateWithKey(const std::string& key);
    // The stored moment; now when the key is absent (or holds no moment the clock can hold, which
    // is logged).
    static DateTime GetDateWithKey(const std::string& key);
    // Whole days from the stored moment to now.
    static int GetDurationInDaysForKey(const std::string& key);
    // The minutes part (0 to 59, negative for a future moment) of the time since the stored
    // moment, not the total number of minutes.
    static int GetDurationInMinutesForKey(const std::string& key);
    static bool IsTheKeyExists(const std::string& key);

    static int64_t ToBinary(DateTime moment);
    static DateTime FromBinary(int64_t value);
};
