// The software renderer's own blending: every channel rounds to (src * a + dst * (255 - a)) / 255,
// in the four-pixel path and in the tail alike, and nothing outside the area changes.
#include "engine/render/PixelBlend.h"

#include <cmath>
#include <random>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Wide enough for an area of 9 pixels, which is two groups of four and a tail of one, with an
// untouched column on either side.
constexpr int kWidth = 11, kHeight = 3;

// The same seed gives the same pixels, so a second call serves as an unchanged copy to compare
// with. The caller frees the surface.
SDL_Surface* Noise(unsigned seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    std::mt19937 random(seed);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kWidth; ++x) row[x] = static_cast<Uint32>(random());
    }
    return s;
}

Uint32 At(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Blends all four channels alike, alpha included. For 200 over 100 at a = 128: (200 * 128 + 100 *
// 127) / 255 = 150.2, which rounds to 150.
Uint32 Expected(Uint32 src, Uint32 dst, int a) {
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        double s = (src >> shift) & 255, d = (dst >> shift) & 255;
        out |= static_cast<Uint32>(std::lround((s * a + d * (255 - a)) / 255)) << shift;
    }
    return out;
}

TEST(PixelBlendTest, FillAndFadeRoundLikeTheBlendFormulaInsideTheAreaOnly) {
    const SDL_Rect area{1, 1, 9, 2};
    // Alpha 0 must leave the target as it was and 255 must replace it whole; the values between
    // exercise the rounding.
    for (int alpha : {0, 1, 77, 128, 200, 254, 255}) {
        SDL_Surface* source = Noise(1);
        SDL_Surface* filled = Noise(2);
        SDL_Surface* faded = Noise(2);
        SDL_Surface* before = Noise(2);
        const Uint32 colour = 0x123456;
        BlendFill(filled, area, colour, static_cast<Uint8>(alpha));
        // Starts at column 2 of the source, so the 9 columns copied are 2 to 10 and end exactly at
        // its right edge.
        BlendCopy(source, 2, 0, faded, area, static_cast<Uint8>(alpha));
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                bool inside = x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
                Uint32 d = At(before, x, y);
                // The noise has random alpha, but the copy must treat the source as opaque, so the
                // expected pixel has its alpha forced to 255. Outside the area the value is not
                // used.
                Uint32 picture = inside ? At(source, x - area.x + 2, y - area.y) | 0xff000000u : 0;
                EXPECT_EQ(At(filled, x, y), inside ? Expected(colour | 0xff000000u, d, alpha) : d)
                    << "fill, alpha " << alpha << " at " << x << "," << y;
                EXPECT_EQ(At(faded, x, y), inside ? Expected(picture, d, alpha) : d)
                    << "fade, alpha " << alpha << " at " << x << "," << y;
            }
        }
        for (SDL_Surface* s : {source, filled, faded, before}) SDL_FreeSurface(s);
    }
}

// A tinted copy must draw what SDL's modulation draws: each channel times the tint's over 255, cut
// towards zero, for every channel value and tint, in the four-pixel path and in the tail.
TEST(PixelBlendTest, TintMultipliesEveryChannelAsModulationDoes) {
    // 255 pixels make 63 groups of four and a tail of three.
    std::vector<Uint32> from(255), to(255);
    for (int x = 0; x < 255; ++x)
        from[static_cast<size_t>(x)] =
            (Uint32(x) << 24) | (Uint32(255 - x) << 16) | (Uint32(x) << 8) | (x ^ 0x5a);
    for (Uint32 m = 0; m < 256; ++m) {
        // Each channel gets a different factor, so a mix-up of channels shows as a wrong value.
        const Uint32 tint = (m << 24) | ((255 - m) << 16) | ((m / 2) << 8) | (m * 3 % 256);
        TintRow(from.data(), to.data(), 255, tint);
        for (size_t x = 0; x < from.size(); ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
                // Integer division cuts where the blend above rounds: 200 * 200 / 255 is 156.9 and
                // must give 156, not 157.
                Uint32 expected = ((from[x] >> shift) & 255) * ((tint >> shift) & 255) / 255;
                ASSERT_EQ((to[x] >> shift) & 255, expected)
                    << "tint " << m << ", pixel " << x << ", shift " << shift;
            }
        }
    }
}

}  // namespace
}  // namespace engine
