// Which output pixels differ between two frames' draw lists: the bounds of every quad that was
// added, removed or changed, so that a frame redraws only that area over the last one's pixels.
#pragma once

#include <functional>

#include "engine/render/DrawList.h"

namespace engine {

// A quad's output pixels: its corners' whole-pixel bounds inside its clip and the output. Empty
// (zero width) when nothing of it shows.
PixelRect QuadBounds(const DrawQuad& quad, const DrawList& list, int width, int height);
// The whole pixels its corners reach, `margin` more on each side, inside its clip and the output.
PixelRect TouchedPixels(const DrawQuad& quad, const DrawList& list, int width, int height, int margin = 0);
PixelRect Union(const PixelRect& a, const PixelRect& b);
PixelRect Intersection(const PixelRect& a, const PixelRect& b);
inline bool Empty(const PixelRect& r) { return r.width <= 0 || r.height <= 0; }

// The area where `after` draws differently from `before`, in a `width` x `height` output. A quad
// for which `drawnWhole` is true (a scaled picture, whose edge pixels depend on where it is cut)
// and that the area touches is taken in whole, so no seam shows at the area's edge.
PixelRect ChangedArea(const DrawList& before, const DrawList& after, int width, int height,
                      const std::function<bool(const DrawQuad&)>& drawnWhole);

}  // namespace engine
