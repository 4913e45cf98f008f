#include "engine/render/PixelStretch.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Weights of 7 bits, so that two weighted channels summed fit a signed 16-bit lane.
constexpr int kPrecision = 7;
constexpr int kOne = 1 << kPrecision;

// Where one axis of the stretched picture samples the source, worked out as SDL does: each output
// pixel's centre mapped back in 16.16 fixed point; the pixels before the first source centre and
// after the last take the edge pixel whole.
class Axis {
  public:
    Axis(int sourceCount, int count) : last_(sourceCount - 1), count_(count) {
        step_ = static_cast<int>((static_cast<uint32_t>(sourceCount) << 16) / static_cast<uint32_t>(count));
        // The first output centre in source pixels: (step + 1) / 2, less half a pixel.
        start_ = ((static_cast<int64_t>(step_) * 0x8000 + 0x8000) >> 16) - 0x8000;
        int64_t at = start_;
        for (int i = 0; i < count; ++i, at += step_) {
            if (at < 0)
                ++before_;
            else if (static_cast<int>(static_cast<uint32_t>(at) >> 16) > sourceCount - 2)
                ++after_;
        }
    }

    // Output pixel `i` blends source pixels `index` and `index + 1`, the second weighing `weight`
    // of kOne.
    void Sample(int i, int& index, int& weight) const {
        if (i < before_) {
            index = weight = 0;
        } else if (i >= count_ - after_) {
            index = last_ - 1;
            weight = kOne;
        } else {
            const int64_t at = start_ + static_cast<int64_t>(i) * step_;
            index = static_cast<int>(static_cast<uint32_t>(at) >> 16);
            weight = static_cast<int>(static_cast<uint32_t>(at >> (16 - kPrecision)) & (kOne - 1));
        }
    }

  private:
    int last_;
    int count_;
    int step_ = 0;
    int64_t start_ = 0;
    int before_ = 0;
    int after_ = 0;
};

inline const uint32_t* Row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                             static_cast<ptrdiff_t>(y) * s->pitch);
}

inline uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                       static_cast<ptrdiff_t>(y) * s->pitch);
}

// The window's columns: for each, the source column it starts from and, in 16-bit lanes, that
// column's weight for each of the four channels, then its right-hand neighbour's.
struct Columns {
    std::vector<int> index;
    std::vector<int16_t> weights;
};

// One source row blended across: each column's four channels as (left * (kOne - w) + right * w),
// below 2^15, so that a second blend of two such rows needs no rounding between the two.
void BlendAcross(const uint32_t* source, const Columns& columns, int16_t* out) {
    const size_t count = columns.index.size();
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (size_t j = 0; j < count; ++j) {
        __m128i pair = _mm_unpacklo_epi8(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + columns.index[j])), zero);
        __m128i weighted =
            _mm_mullo_epi16(pair, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&columns.weights[8 * j])));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * j),
                         _mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)));
    }
#else
    for (size_t j = 0; j < count; ++j) {
        const uint32_t left = source[columns.index[j]], right = source[columns.index[j] + 1];
        for (int channel = 0; channel < 4; ++channel) {
            const int shift = channel * 8;
            out[4 * j + static_cast<size_t>(channel)] = static_cast<int16_t>(
                ((left >> shift) & 255) * static_cast<uint32_t>(columns.weights[8 * j]) +
                ((right >> shift) & 255) * static_cast<uint32_t>(columns.weights[8 * j + 4]));
        }
    }
#endif
}

// Two rows blended across, blended down into output pixels: (top * (kOne - w) + bottom * w) >> 14,
// each channel cut towards zero, the very sum that SDL's vertical-first order reaches.
void BlendDown(const int16_t* top, const int16_t* bottom, int weight, uint32_t* out, size_t count) {
    size_t x = 0;
#if defined(__SSE2__)
    const __m128i weights = _mm_set1_epi32(
        static_cast<int>((static_cast<uint32_t>(weight) << 16) | static_cast<uint32_t>(kOne - weight)));
    auto two = [&](size_t at) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + 4 * at));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + 4 * at));
        __m128i first = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(a, b), weights), 2 * kPrecision);
        __m128i second = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(a, b), weights), 2 * kPrecision);
        return _mm_packs_epi32(first, second);
    };
    for (; x + 4 <= count; x += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(two(x), two(x + 2)));
    for (; x < count; ++x) {
        __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + 4 * x));
        __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + 4 * x));
        __m128i sum = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(a, b), weights), 2 * kPrecision);
        __m128i packed = _mm_packs_epi32(sum, sum);
        out[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
    }
#else
    for (; x < count; ++x) {
        uint32_t value = 0;
        for (size_t channel = 0; channel < 4; ++channel) {
            const uint32_t sum =
                static_cast<uint32_t>(top[4 * x + channel]) * static_cast<uint32_t>(kOne - weight) +
                static_cast<uint32_t>(bottom[4 * x + channel]) * static_cast<uint32_t>(weight);
            value |= (sum >> (2 * kPrecision)) << (channel * 8);
        }
        out[x] = value;
    }
#endif
}

}  // namespace

void StretchLinear(const SDL_Surface* source, const SDL_Rect& from, int width, int height,
                   const SDL_Rect& window, SDL_Surface* target, int toX, int toY) {
    if (window.w <= 0 || window.h <= 0) return;
    const Axis across(from.w, width), down(from.h, height);
    const size_t count = static_cast<size_t>(window.w);
    Columns columns;
    columns.index.resize(count);
    columns.weights.resize(8 * count);
    for (size_t j = 0; j < count; ++j) {
        int index = 0, weight = 0;
        across.Sample(window.x + static_cast<int>(j), index, weight);
        columns.index[j] = index;
        for (size_t lane = 0; lane < 4; ++lane) {
            columns.weights[8 * j + lane] = static_cast<int16_t>(kOne - weight);
            columns.weights[8 * j + 4 + lane] = static_cast<int16_t>(weight);
        }
    }
    // The source rows blended across, two at a time: consecutive output rows mostly read the
    // same two, and an enlarged picture reads each for several.
    std::vector<int16_t> blended[2] = {std::vector<int16_t>(4 * count), std::vector<int16_t>(4 * count)};
    int blendedRow[2] = {-1, -1};
    auto acrossRow = [&](int row, int keep) -> const int16_t* {
        for (int slot = 0; slot < 2; ++slot) {
            if (blendedRow[slot] == row) return blended[slot].data();
        }
        const int slot = blendedRow[0] == keep ? 1 : 0;
        BlendAcross(Row(source, from.y + row) + from.x, columns, blended[slot].data());
        blendedRow[slot] = row;
        return blended[slot].data();
    };
    for (int y = 0; y < window.h; ++y) {
        int row = 0, weight = 0;
        down.Sample(window.y + y, row, weight);
        const int16_t* top = acrossRow(row, row + 1);
        const int16_t* bottom = acrossRow(row + 1, row);
        BlendDown(top, bottom, weight, Row(target, toY + y) + toX, count);
    }
}

}  // namespace engine
