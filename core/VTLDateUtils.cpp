/*
 * Turns moments into millisecond text in the preference store and back, and measures the time
 * since them. Reading falls back to the present moment, so both durations come out as zero for an
 * absent or unreadable key.
 */
#include "core/VTLDateUtils.h"

#include <cassert>
#include <charconv>

#include "core/CoreServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"

namespace {

engine::Preferences& Store() {
    engine::Engine* engine = engine::Engine::Current();
    assert(engine && "VTLDateUtils needs a running engine");
    return CoreServices::Preferences(*engine);
}

// Half the clock's range either side of 1970, so that neither the moment nor the time since it
// overflows the clock's count.
constexpr int64_t STORED_LIMIT =
    std::chrono::duration_cast<std::chrono::milliseconds>(VTLDateUtils::DateTime::duration::max()).count() /
    2;

std::chrono::system_clock::duration SinceStored(const std::string& key) {
    return std::chrono::system_clock::now() - VTLDateUtils::GetDateWithKey(key);
}

}  // namespace

int64_t VTLDateUtils::ToBinary(DateTime moment) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

VTLDateUtils::DateTime VTLDateUtils::FromBinary(int64_t value) {
    return DateTime(std::chrono::duration_cast<DateTime::duration>(std::chrono::milliseconds(value)));
}

void VTLDateUtils::SaveCurrentDateWithKey(const std::string& key) {
    Store().SetString(key, std::to_string(ToBinary(std::chrono::system_clock::now())));
}

VTLDateUtils::DateTime VTLDateUtils::GetDateWithKey(const std::string& key) {
    engine::Preferences& store = Store();
    if (!store.HasKey(key)) return std::chrono::system_clock::now();
    const std::string text = store.GetString(key);
    int64_t value = 0;
    // Parsing stops at the first character that is no digit, so the end is checked too: "123x" is
    // refused, as are empty text and numbers beyond 64 bits. The limit must be checked before
    // FromBinary, whose conversion to finer clock ticks could overflow.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > STORED_LIMIT ||
        value < -STORED_LIMIT) {
        engine::Log::Error("The preference '" + key + "' holds no date.");
        return std::chrono::system_clock::now();
    }
    return FromBinary(value);
}

int VTLDateUtils::GetDurationInDaysForKey(const std::string& key) {
    // Rounds towards zero: 47 hours give 1 day, and a moment 5 hours ahead gives 0.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(SinceStored(key)).count());
}

int VTLDateUtils::GetDurationInMinutesForKey(const std::string& key) {
    // 135 minutes give 15, and a moment 135 minutes ahead gives -15.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(SinceStored(key)).count() % 60);
}

// Tells an absent key from a moment stored just now, which GetDateWithKey cannot.
bool VTLDateUtils::IsTheKeyExists(const std::string& key) { return Store().HasKey(key); }
