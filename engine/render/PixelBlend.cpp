#include "engine/render/PixelBlend.h"

#include <SDL2/SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Red and blue (or alpha and green, shifted down) side by side in one word, each in 16 bits, so
// one multiply serves two channels. The sums stay below 2^16 per lane; dividing by 255 with
// rounding is (x + 128 + ((x + 128) >> 8)) >> 8.
inline uint32_t DivideLanes(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

inline uint32_t Blend(uint32_t src, uint32_t dst, uint32_t a) {
    const uint32_t inverse = 255 - a;
    uint32_t rb = DivideLanes((src & 0x00ff00ffu) * a + (dst & 0x00ff00ffu) * inverse);
    uint32_t ag = DivideLanes(((src >> 8) & 0x00ff00ffu) * a + ((dst >> 8) & 0x00ff00ffu) * inverse);
    return rb | (ag << 8);
}

inline uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                       static_cast<ptrdiff_t>(y) * s->pitch);
}

inline const uint32_t* Row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                             static_cast<ptrdiff_t>(y) * s->pitch);
}

#if defined(__SSE2__)
// Four pixels at once: each channel widened to 16 bits, x = src * a + dst * (255 - a) + 128, then
// divided by 255 as the scalar path does. Sums stay below 2^16.
inline __m128i DivideBy255(__m128i x) { return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8); }

inline __m128i BlendFour(__m128i src, __m128i dst, __m128i a, __m128i inverse) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(src, zero), a),
                               _mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), inverse));
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(src, zero), a),
                               _mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), inverse));
    return _mm_packus_epi16(DivideBy255(_mm_add_epi16(lo, half)), DivideBy255(_mm_add_epi16(hi, half)));
}
#endif

// `from` is none for a plain colour `src`.
void BlendRow(const uint32_t* from, uint32_t src, uint32_t* to, int count, uint32_t alpha) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i a = _mm_set1_epi16(static_cast<short>(alpha));
    const __m128i inverse = _mm_set1_epi16(static_cast<short>(255 - alpha));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i plain = _mm_set1_epi32(static_cast<int>(src));
    for (; x + 4 <= count; x += 4) {
        __m128i s =
            from ? _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)), opaque) : plain;
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), BlendFour(s, d, a, inverse));
    }
#endif
    for (; x < count; ++x) to[x] = Blend(from ? from[x] | 0xff000000u : src, to[x], alpha);
}

// x / 255 cut towards zero, exactly for every product of two channels: (x + 1 + ((x + 1) >> 8)) >> 8.
inline uint32_t Modulate(uint32_t channel, uint32_t tint) {
    const uint32_t x = channel * tint + 1;
    return (x + (x >> 8)) >> 8;
}

}  // namespace

void TintRow(const uint32_t* from, uint32_t* to, int count, uint32_t tint) {
    int x = 0;
#if defined(__SSE2__)
    auto lane = [tint](int shift) { return static_cast<short>((tint >> shift) & 255); };
    // Memory order of an ARGB word: blue, green, red, alpha.
    const __m128i factors =
        _mm_set_epi16(lane(24), lane(16), lane(8), lane(0), lane(24), lane(16), lane(8), lane(0));
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    auto modulate = [&](__m128i channels) {
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(channels, factors), one);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; x + 4 <= count; x += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        __m128i lo = modulate(_mm_unpacklo_epi8(p, zero)), hi = modulate(_mm_unpackhi_epi8(p, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < count; ++x) {
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= Modulate((from[x] >> shift) & 255, (tint >> shift) & 255) << shift;
        to[x] = out;
    }
}

void BlendFill(SDL_Surface* target, const SDL_Rect& area, uint32_t argb, uint8_t alpha) {
    // The colour's alpha is the blend's; the drawn alpha channel blends toward opaque.
    for (int y = area.y; y < area.y + area.h; ++y)
        BlendRow(nullptr, argb | 0xff000000u, Row(target, y) + area.x, area.w, alpha);
}

void BlendCopy(const SDL_Surface* source, int srcX, int srcY, SDL_Surface* target, const SDL_Rect& area,
               uint8_t alpha) {
    for (int y = 0; y < area.h; ++y)
        BlendRow(Row(source, srcY + y) + srcX, 0, Row(target, area.y + y) + area.x, area.w, alpha);
}

}  // namespace engine
