// UTF-8 well-formedness, as the JSON reader refuses and the JSON writer replaces it.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Length of the well-formed UTF-8 sequence starting at text[i] (i < text.size()), or 0 when it is
// not well formed: a stray continuation byte, a cut sequence, an overlong form, a UTF-16 surrogate
// or a code point above U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

}  // namespace engine
