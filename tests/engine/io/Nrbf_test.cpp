// The version file's 54 bytes and the byte-array stream: exact layout, round trips, and every kind of
// damaged input read as a clear error.
#include "engine/io/Nrbf.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Takes ints because a braced list of char would reject entries such as 0xFF as narrowing where
// char is signed. Appending one at a time also keeps zero bytes, which a C string would end at.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int value : values) out.push_back(static_cast<char>(value));
    return out;
}

// Record by record: header, SystemClassWithMembersAndTypes "System.Int32" with one primitive Int32
// member "m_value" holding 106, MessageEnd.
const std::string kVersion106 = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                                       0x00, 0x00, 0x00, 0x00, 0x00}) +
                                Bytes({0x04, 0x01, 0x00, 0x00, 0x00, 0x0C}) + "System.Int32" +
                                Bytes({0x01, 0x00, 0x00, 0x00, 0x07}) + "m_value" +
                                Bytes({0x00, 0x08, 0x6A, 0x00, 0x00, 0x00, 0x0B});

TEST(NrbfTest, VersionIsTheFiftyFourBytes) {
    // The parts add up as 17 + 6 + 12 + 5 + 7 + 7 = 54. The assertion stops the test here if the
    // reference itself is mistyped, before it is held against the writer.
    ASSERT_EQ(kVersion106.size(), 54u);
    EXPECT_EQ(Nrbf::WriteInt32(106), kVersion106);
    EXPECT_EQ(Nrbf::ReadInt32(kVersion106), 106);
}

TEST(NrbfTest, IntegersRoundTripLittleEndian) {
    // Besides the two limits, 0x12345678 has four different bytes, so a swapped byte order cannot
    // go unnoticed as it would with 0 or -1.
    for (std::int32_t value : {0, -1, 104, 0x12345678, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()}) {
        std::string stream = Nrbf::WriteInt32(value);
        EXPECT_EQ(stream.size(), 54u);
        EXPECT_EQ(Nrbf::ReadInt32(stream), value);
    }
    // The value starts after the header (17), the class record up to its name (6 + 12), the member
    // part (5 + 7) and two type bytes, which makes offset 49. The last byte, 53, ends the message.
    EXPECT_EQ(Nrbf::WriteInt32(0x12345678).substr(49, 4), Bytes({0x78, 0x56, 0x34, 0x12}));
}

TEST(NrbfTest, ByteArrayHasHeaderArrayAndEnd) {
    // The zero byte and 0xFF check that the payload is copied by length, not as text. Its six
    // bytes show up as the 0x06 in the expected length field.
    std::string payload = Bytes({0x89, 'P', 'N', 'G', 0x00, 0xFF});
    std::string expected = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0x00, 0x00}) +
                           Bytes({0x0F, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x02}) + payload +
                           Bytes({0x0B});
    EXPECT_EQ(Nrbf::WriteByteArray(payload), expected);
    EXPECT_EQ(Nrbf::ReadByteArray(expected), payload);
    // An empty array is a valid result: the reader must return a present, empty string, since
    // nullopt would not compare equal to "".
    EXPECT_EQ(Nrbf::ReadByteArray(Nrbf::WriteByteArray("")), "");
    // 100000 is 0x186A0, so three of the four length bytes are in use, where the short payloads
    // fill only the lowest.
    std::string large(100000, 'x');
    EXPECT_EQ(Nrbf::ReadByteArray(Nrbf::WriteByteArray(large)), large);
}

TEST(NrbfTest, EveryTruncationIsAnError) {
    // The bound leaves out the full length, because the complete stream is valid. All prefixes
    // from 0 to 53 bytes must fail.
    for (std::size_t length = 0; length < kVersion106.size(); ++length) {
        // Declared inside the loop so that a message from an earlier length cannot satisfy the
        // check for a non-empty error.
        std::string error;
        EXPECT_EQ(Nrbf::ReadInt32(kVersion106.substr(0, length), &error), std::nullopt) << length;
        EXPECT_FALSE(error.empty());
    }
    std::string array = Nrbf::WriteByteArray("abc");
    for (std::size_t length = 0; length < array.size(); ++length) {
        std::string error;
        EXPECT_EQ(Nrbf::ReadByteArray(array.substr(0, length), &error), std::nullopt) << length;
        EXPECT_FALSE(error.empty());
    }
}

TEST(NrbfTest, OtherContentIsAnErrorNamingTheFault) {
    // Returns a copy of the valid stream with one byte changed, so a failure can be traced to that
    // byte alone and the shared constant stays intact.
    auto patched = [](std::size_t offset, int value) {
        std::string stream = kVersion106;
        stream[offset] = static_cast<char>(value);
        return stream;
    };
    struct Case {
        std::string stream;
        const char* reason;
    };
    // Offsets follow the layout of kVersion106: 17 opens the class record, 22 is the length of the
    // class name, 26 is the "t" in "System", 35 the member count, 48 the member's type and 53 the
    // end. In the last row 0xFF makes the name length continue into the next byte, 'S' (0x53),
    // giving 127 + 83 * 128 = 10751, far beyond the stream.
    const Case cases[] = {
        {"106", "serialized stream header"},
        {patched(5, 0x00), "header id"},
        {patched(9, 0x02), "major version"},
        {patched(17, 0x05), "system class"},
        {patched(18, 0x02), "root object"},
        {patched(26, 'X'), "System.Int32"},
        {patched(35, 0x02), "one member"},
        {patched(48, 0x07), "not an Int32"},
        {patched(53, 0x00), "message end"},
        {kVersion106 + "x", "after the message end"},
        {Nrbf::WriteByteArray("abcd"), "system class"},
        {patched(22, 0xFF), "cut short"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Nrbf::ReadInt32(c.stream, &error), std::nullopt) << c.reason;
        // Searches for a fragment, so the wording around it may change while the named fault must
        // stay.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.reason << " -> " << error;
    }
    std::string error;
    EXPECT_EQ(Nrbf::ReadByteArray(kVersion106, &error), std::nullopt);
    EXPECT_NE(error.find("single primitive array"), std::string::npos);
    // The length follows the header (17), a record byte and a four-byte id, so it fills offsets 22
    // to 25. Setting the top byte to 0x80 turns 2 into 0x80000002, which is -2147483646 as a
    // signed number.
    std::string negative = Nrbf::WriteByteArray("ab");
    negative[25] = static_cast<char>(0x80);  // high byte of the length
    EXPECT_EQ(Nrbf::ReadByteArray(negative, &error), std::nullopt);
    EXPECT_NE(error.find("negative"), std::string::npos);
}

TEST(NrbfTest, FailureWithoutErrorSlotIsLogged) {
    // Echo and capture belong to the whole process, so the capture is emptied first. The checks
    // below are EXPECTs, which let the test run on to the line that turns echo back on.
    Log::SetEcho(false);
    Log::ClearCapture();
    EXPECT_EQ(Nrbf::ReadInt32(""), std::nullopt);
    EXPECT_TRUE(Log::Contains("Boxed integer stream cannot be read: stream is cut short"));
    Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
