// The renderer's own linear stretch gives SDL's pixels exactly, for any part of the stretched
// picture: upscaled, downscaled, at the edges where SDL takes the edge pixel whole, and from a
// rectangle inside a larger source.
#include "engine/render/PixelStretch.h"

#include <random>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

SDL_Surface* Noise(int width, int height, unsigned seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) row[x] = static_cast<Uint32>(random());
    }
    return s;
}

Uint32 At(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

TEST(PixelStretchTest, AnyWindowOfTheStretchedPictureHasSdlsPixels) {
    struct Case {
        SDL_Rect from;
        int width, height;
        SDL_Rect window;
    };
    const Case cases[] = {
        {{0, 0, 240, 120}, 1080, 720, {0, 0, 1080, 720}},     // a backing stretched 4.5 times
        {{0, 0, 240, 120}, 540, 360, {0, 359, 540, 1}},       // its bottom row alone
        {{0, 0, 240, 120}, 540, 360, {539, 0, 1, 360}},       // its right column alone
        {{292, 85, 363, 243}, 1089, 729, {4, 3, 1080, 720}},  // a cropped picture at 3x
        {{168, 3, 913, 552}, 596, 360, {0, 2, 540, 357}},     // a cropped picture shown smaller
        {{5, 7, 2, 2}, 9, 13, {0, 0, 9, 13}},                 // the smallest source
        {{1, 2, 37, 19}, 100, 3, {17, 1, 61, 2}},             // wider, flatter, an inner part
        {{0, 0, 33, 50}, 11, 70, {3, 0, 7, 70}},              // narrower, taller
        {{0, 0, 30, 30}, 31, 29, {0, 0, 31, 29}},             // nearly its own size
    };
    SDL_Surface* source = Noise(1100, 800, 7);
    for (const Case& c : cases) {
        SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect from = c.from;
        ASSERT_EQ(SDL_SoftStretchLinear(source, &from, sdl, nullptr), 0) << SDL_GetError();
        // Written into a larger target away from its corner, so that a stray write shows too.
        SDL_Surface* ours = Noise(c.window.w + 6, c.window.h + 6, 9);
        SDL_Surface* untouched = Noise(c.window.w + 6, c.window.h + 6, 9);
        StretchLinear(source, c.from, c.width, c.height, c.window, ours, 3, 3);
        int wrong = 0, stray = 0;
        for (int y = 0; y < ours->h; ++y) {
            for (int x = 0; x < ours->w; ++x) {
                const bool inside = x >= 3 && y >= 3 && x < 3 + c.window.w && y < 3 + c.window.h;
                if (inside && At(ours, x, y) != At(sdl, c.window.x + x - 3, c.window.y + y - 3)) ++wrong;
                if (!inside && At(ours, x, y) != At(untouched, x, y)) ++stray;
            }
        }
        EXPECT_EQ(wrong, 0) << c.from.w << "x" << c.from.h << " to " << c.width << "x" << c.height;
        EXPECT_EQ(stray, 0) << c.from.w << "x" << c.from.h << " to " << c.width << "x" << c.height;
        SDL_FreeSurface(untouched);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdl);
    }
    SDL_FreeSurface(source);
}

}  // namespace
}  // namespace engine
