#include "engine/bundle/VersionKey.h"

#include <charconv>
#include <cstdio>

namespace engine {
namespace {

// FNV-1a over 64 bits with two different offset bases gives the two halves; the key only needs
// to tell versions apart, not resist an attacker.
uint64_t Fnv1a(std::string_view text, uint64_t basis) {
    uint64_t hash = basis;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

bool IsDecimal(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

VersionKey VersionKey::FromText(std::string_view text) {
    uint64_t value = 0;
    if (IsDecimal(text)) {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size()) return VersionKey{0, value};
    }
    // The high half of a hashed key is never 0, so it cannot meet an integer's key.
    uint64_t high = Fnv1a(text, 0xcbf29ce484222325ull) | (uint64_t{1} << 63);
    return VersionKey{high, Fnv1a(text, 0x84222325cbf29ce4ull)};
}

std::string VersionKey::ToHex() const {
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(high),
                  static_cast<unsigned long long>(low));
    return text;
}

}  // namespace engine
