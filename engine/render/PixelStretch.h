// Linear stretching for 32-bit surfaces that gives, pixel for pixel, what SDL's linear stretch
// gives on this machine (its SSE2 path), for any part of the stretched picture: the software
// renderer computes only the pixels that show instead of stretching a whole picture aside first.
#pragma once

struct SDL_Rect;
struct SDL_Surface;

namespace engine {

// Stretches `from` (a rectangle of `source`, at least 2 x 2 pixels) to `width` x `height` (each at
// most 65,535) and writes the `window` of that stretched picture (in its own pixels, inside it) to
// `target` with its top-left corner at (`toX`, `toY`), which must leave it inside `target`. Both
// surfaces hold 32-bit pixels.
void StretchLinear(const SDL_Surface* source, const SDL_Rect& from, int width, int height,
                   const SDL_Rect& window, SDL_Surface* target, int toX, int toY);

}  // namespace engine
