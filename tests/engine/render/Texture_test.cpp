// Reading a texture's pixels back: exact channels, bottom row first, whatever format it was loaded
// in; pictures read from bytes or files, which must be PNGs whatever else they claim to be; and a
// picture file's pixels read when first needed and read again after they were let go.
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/TempFolder.h"

namespace engine {
namespace {

TEST(TextureTest, GetPixels32GivesEveryPixelExactlyFromTheBottomRowUp) {
    // Three columns, two rows, in a 24-bit format without alpha that the texture converts.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    const Uint8 rows[2][9] = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 254, 0, 255}};
    for (int y = 0; y < 2; ++y) std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch, rows[y], 9);
    const Texture texture(s);
    const std::vector<Color32> pixels = texture.GetPixels32();
    const std::vector<Color32> expected = {{10, 11, 12, 255}, {13, 14, 15, 255}, {254, 0, 255, 255},
                                           {1, 2, 3, 255},    {4, 5, 6, 255},    {7, 8, 9, 255}};
    EXPECT_EQ(pixels, expected);

    SDL_Surface* clear = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ABGR8888);
    *static_cast<Uint32*>(clear->pixels) = SDL_MapRGBA(clear->format, 200, 100, 50, 0);
    EXPECT_EQ(Texture(clear).GetPixels32(), (std::vector<Color32>{{200, 100, 50, 0}}));
}

TEST(TextureTest, APictureFileIsReadWhenItsPixelsAreNeededAndAgainAfterTheyWentAway) {
    testsupport::TempFolder folder;
    const std::string file = (folder / "panel.png").string();
    const std::string png = Texture::Solid(40, 30, {0.2f, 0.4f, 0.6f, 1})->EncodePng();
    std::ofstream(file, std::ios::binary) << png;

    const TexturePtr texture = Texture::Load(file);
    ASSERT_TRUE(texture);
    EXPECT_FALSE(texture->hasPixels()) << "the header gives the size without decoding";
    EXPECT_EQ(texture->width(), 40);
    EXPECT_EQ(texture->height(), 30);
    EXPECT_TRUE(texture->opaque());
    EXPECT_TRUE(texture->hasPixels());
    EXPECT_NEAR(texture->GetPixel(5, 5).g, 0.4f, 0.01f);

    EXPECT_TRUE(texture->ReleasePixels());
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_NEAR(texture->GetPixel(39, 29).b, 0.6f, 0.01f);
    EXPECT_FALSE(Texture::Solid(4, 4, {1, 1, 1, 1})->ReleasePixels()) << "pixels made in memory stay";

    // A file whose header reads but whose pixels do not: said once, then drawn as nothing.
    Log::SetEcho(false);
    Log::ClearCapture();
    const std::string broken = (folder / "broken.png").string();
    std::ofstream(broken, std::ios::binary) << png.substr(0, 40);
    const TexturePtr unreadable = Texture::Load(broken);
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->surface(), nullptr);
    EXPECT_EQ(unreadable->surface(), nullptr);
    const auto lines = Log::Captured();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const LogLine& line) { return line.text.find("Cannot read the picture") == 0; }),
        1);
}

TEST(TextureTest, OnlyPngsAreReadFromBytesOrFiles) {
    Log::SetEcho(false);
    const std::string png = Texture::Solid(3, 2, Color{1, 0, 0, 1})->EncodePng();
    const std::shared_ptr<Texture> fromBytes = Texture::FromPngBytes(png);
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(fromBytes->GetPixels32(), std::vector<Color32>(6, Color32{255, 0, 0, 255}));

    // Formats another decoder would take: a vector picture that asks for 16000 x 16000 pixels, a
    // bitmap header, a GIF; and a PNG signature over a header that lies about its size.
    const std::string others[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="16000" height="16000"><rect width="16000" height="16000" fill="red"/></svg>)",
        std::string("BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00", 14),
        "GIF89a\x01\x00\x01\x00\x00\x00\x00;",
        png.substr(0, 16) + std::string("\x00\x00\x40\x01\x00\x00\x40\x01", 8) + png.substr(24),
    };
    testsupport::TempFolder folder;
    for (const std::string& bytes : others) {
        SCOPED_TRACE(bytes.substr(0, 12));
        Log::ClearCapture();
        EXPECT_FALSE(Texture::FromPngBytes(bytes));
        EXPECT_TRUE(Log::Contains("Cannot read the picture bytes"));
        const std::string file = (folder / "picture.png").string();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(Texture::Load(file));
        EXPECT_TRUE(Log::Contains("Cannot read the picture '" + file + "'"));
    }
}

}  // namespace
}  // namespace engine
