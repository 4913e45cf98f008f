/*
 * Matches the start of an address against a fixed list of lower-case schemes; the one that matches
 * decides the answer by length alone.
 */
#include "engine/platform/UrlPolicy.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Only `text` is lowered, so `prefix` must be given in lower case; the cast keeps bytes
        // above 127 valid for tolower.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    constexpr std::array<std::string_view, 3> schemes{"mailto:", "https:", "http:"};
    for (std::string_view scheme : schemes) {
        if (StartsWithIgnoringCase(url, scheme)) return url.size() > scheme.size();
    }
    return false;
}

}  // namespace engine
