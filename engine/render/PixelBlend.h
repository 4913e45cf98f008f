// Blending loops for a 32-bit ARGB surface that the software renderer draws into, for the two cases
// where SDL's per-pixel paths are slow: a translucent plain colour over an area (a dim layer) and
// an opaque picture faded by one alpha (a fade). Both round as SDL's blend does:
// out = (src * a + dst * (255 - a)) / 255 per channel.
#pragma once

#include <cstdint>

struct SDL_Rect;
struct SDL_Surface;

namespace engine {

// `area` must lie inside `target`.
void BlendFill(SDL_Surface* target, const SDL_Rect& area, uint32_t argb, uint8_t alpha);
// Copies `source`'s pixels from (`srcX`, `srcY`) onto `area` of `target` at one scale, faded by
// `alpha`. `area` must lie inside `target` and its size inside `source` from that corner.
void BlendCopy(const SDL_Surface* source, int srcX, int srcY, SDL_Surface* target, const SDL_Rect& area,
               uint8_t alpha);
// `count` pixels of `from` with the ARGB `tint` multiplied in, each channel as SDL's colour and
// alpha modulation does it: channel * tint / 255, cut towards zero.
void TintRow(const uint32_t* from, uint32_t* to, int count, uint32_t tint);

}  // namespace engine
