// The 128-bit version key of the bundle cache, with its text and integer forms.
//
// A decimal text and the integer it spells give the same key ("1" and 1, "007" and 7), so a
// bundle stored under one form is found under the other. Any other text is hashed into a key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct VersionKey {
    uint64_t high = 0;
    uint64_t low = 0;

    static VersionKey FromInteger(uint32_t version) { return VersionKey{0, version}; }
    static VersionKey FromText(std::string_view text);

    // 32 lower-case hex digits, high half first.
    std::string ToHex() const;
    friend bool operator==(const VersionKey&, const VersionKey&) = default;
};

}  // namespace engine
