// Percent-encoding of addresses and form fields.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") and those listed in `kept`
// as "%XX" with upper-case hex digits: "a b/c" is "a%20b%2Fc", or "a%20b/c" with "/" kept.
std::string PercentEncoded(std::string_view text, std::string_view kept = {});

}  // namespace engine
