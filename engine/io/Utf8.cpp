/*
 * Sorts a sequence by its lead byte, then checks that the continuation bytes are there and that
 * the second one lies in the range this lead allows.
 */
#include "engine/io/Utf8.h"

namespace engine {

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // The bounds test comes first, so a sequence cut off by the end of the text fails without
    // reading past it.
    auto continuation = [&](std::size_t k) { return k < text.size() && (byte(k) & 0xC0) == 0x80; };
    unsigned char lead = byte(i);
    // Starts at C2 because C0 and C1 could only encode values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(i + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(i + 1) || !continuation(i + 2)) return 0;
        unsigned char second = byte(i + 1);
        if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
        if (lead == 0xED && second >= 0xA0) return 0;  // UTF-16 surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3)) return 0;
        unsigned char second = byte(i + 1);
        if (lead == 0xF0 && second < 0x90) return 0;   // overlong
        // F4 8F BF BF is U+10FFFF, so a second byte from 0x90 goes beyond it.
        if (lead == 0xF4 && second >= 0x90) return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace engine
