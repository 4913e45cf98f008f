/*
 * Checks percent-encoding byte by byte against a table of texts and the extra characters to keep.
 */
#include "engine/net/PercentEncoding.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PercentEncodingTest, KeepsOnlyUnreservedBytesAndThoseAskedFor) {
    struct Case {
        std::string text;
        std::string kept;
        std::string expected;
    };
    // The explicit length 2 keeps the zero byte, which would otherwise end the string. é is two
    // UTF-8 bytes and so becomes two escapes, %C3%A9.
    const Case cases[] = {
        {"aZ09-._~", "", "aZ09-._~"},
        {"a b/c?d#e&f=g", "", "a%20b%2Fc%3Fd%23e%26f%3Dg"},
        {"/uploads/a b.hd", "/", "/uploads/a%20b.hd"},
        {"%", "", "%25"},
        {std::string("\0\xff", 2), "", "%00%FF"},
        {"\xc3\xa9", "", "%C3%A9"},
    };
    for (const Case& c : cases) EXPECT_EQ(PercentEncoded(c.text, c.kept), c.expected) << c.text;
}

}  // namespace
}  // namespace engine
