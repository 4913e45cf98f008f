#include "engine/ads/CreativeSheet.h"

#include <climits>
#include <zlib.h>

#include <gtest/gtest.h>

#include "tests/engine/bundle/BundleFixtures.h"

namespace engine::ads {
namespace {

using engine::test::Bytes;
using engine::test::PatternPng;

// A one-pixel PNG whose header claims `width` x `height`: what a hostile server sends to make a
// decoder take the memory of the claimed size.
Bytes ClaimingPng(uint32_t width, uint32_t height) {
    Bytes png = PatternPng(1, 1);
    // The signature (8 bytes), then the IHDR chunk: length (4), type (4), width and height (4 each).
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    const uLong crc = crc32(0, png.data() + 12, 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return png;
}

TEST(CreativeSheet, RefusesWhatNoCreativeCanHoldFromTheHeaderAlone) {
    struct Case {
        std::string name;
        Bytes bytes;
        int frames;
        int columns;
        std::string refusal;
    };
    const std::vector<Case> cases{
        {"svg", engine::test::ToBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16000"/>)"), 1, 1,
         "Not a PNG image"},
        {"empty", {}, 1, 1, "Not a PNG image"},
        {"16000 x 16000", ClaimingPng(16000, 16000), 1, 1, "larger than 4096 x 4096"},
        {"4097 x 1", ClaimingPng(4097, 1), 1, 1, "larger than 4096 x 4096"},
        {"4096 x 4096", ClaimingPng(4096, 4096), 1, 1, "holds more than 8388608 pixels"},
        {"INT_MAX frames", PatternPng(2, 2), INT_MAX, 2, "a creative holds 1 to 256 frames"},
        {"2,000,000 frames", PatternPng(2000, 4), 2000000, 2000, "a creative holds 1 to 256 frames"},
        {"257 columns", PatternPng(300, 1), 2, 257, "in 1 to 256 columns"},
        {"more rows than pixels", PatternPng(8, 2), 12, 4, "do not fit a 8 x 2 picture"},
        {"more columns than pixels", PatternPng(3, 8), 4, 4, "do not fit a 3 x 8 picture"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(CreativeSheet::Read(c.bytes, c.frames, c.columns, error)) << c.name;
        EXPECT_NE(error.find(c.refusal), std::string::npos) << c.name << ": " << error;
    }
}

TEST(CreativeSheet, TakesSheetsUpToItsBoundsAndCutsTheirFramesRowByRow) {
    std::string error;
    EXPECT_TRUE(CreativeSheet::Read(ClaimingPng(4096, 2048), 1, 1, error)) << error;
    EXPECT_TRUE(CreativeSheet::Read(PatternPng(256, 1), 256, 256, error)) << error;

    const std::optional<CreativeSheet> sheet = CreativeSheet::Read(PatternPng(12, 6), 5, 3, error);
    ASSERT_TRUE(sheet) << error;
    const std::vector<SpritePtr> frames = sheet->Decode(error);
    ASSERT_EQ(frames.size(), 5u) << error;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Texture& frame = *frames[i]->texture;
        EXPECT_EQ(frame.width(), 4) << i;
        EXPECT_EQ(frame.height(), 3) << i;
        // The pattern's pixel (x, y) is (x, y, x + y): each frame starts at its cell's corner.
        const Color corner = frame.GetPixel(0, 0);
        EXPECT_NEAR(corner.r * 255, 4 * (i % 3), 0.5) << i;
        EXPECT_NEAR(corner.g * 255, 3 * (i / 3), 0.5) << i;
    }

    // One frame is the whole picture, whatever the columns say.
    const std::optional<CreativeSheet> still = CreativeSheet::Read(PatternPng(12, 6), 1, 4, error);
    ASSERT_TRUE(still) << error;
    const std::vector<SpritePtr> whole = still->Decode(error);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0]->texture->width(), 12);
    EXPECT_EQ(whole[0]->texture->height(), 6);
}

// A sound header over damaged pixels passes the check and fails only when the advert shows.
TEST(CreativeSheet, ASheetWithDamagedPixelsFailsItsDecodeWithAReason) {
    Bytes png = PatternPng(64, 64);
    // Past the header: the compressed pixels.
    for (size_t i = 60; i < png.size() - 12; ++i) png[i] ^= 0x5a;
    std::string error;
    const std::optional<CreativeSheet> sheet = CreativeSheet::Read(png, 4, 2, error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_TRUE(sheet->Decode(error).empty());
    EXPECT_NE(error.find("Damaged PNG image"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::ads
