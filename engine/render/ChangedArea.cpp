/*
 * Compares two draw lists from both ends and bounds, in both of them, the quads left between the
 * common start and the common end. That rectangle then widens over quads that must not be cut.
 * Right and bottom edges are exclusive throughout, and an empty rectangle adds nothing to a union,
 * so the area can start out empty.
 */
#include "engine/render/ChangedArea.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

PixelRect ClipOf(const DrawQuad& quad, const DrawList& list, int width, int height) {
    if (quad.clip < 0) return {0, 0, width, height};
    return list.clips[static_cast<size_t>(quad.clip)];
}

// Equal quads draw equal pixels: the clip is compared by its rectangle, not by its index.
bool SameQuad(const DrawQuad& a, const DrawList& listA, const DrawQuad& b, const DrawList& listB, int width,
              int height) {
    return a.texture == b.texture && a.srcX == b.srcX && a.srcY == b.srcY && a.srcWidth == b.srcWidth &&
           a.srcHeight == b.srcHeight && a.corners == b.corners && a.color == b.color &&
           ClipOf(a, listA, width, height) == ClipOf(b, listB, width, height);
}

}  // namespace

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    // Without these checks an empty rectangle at the origin would stretch the result: {} with {10,
    // 10, 5, 5} would give {0, 0, 15, 15}.
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that merely touch share no pixel: spans 0 to 10 and 10 to 20 give left = right =
    // 10, hence empty.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

PixelRect TouchedPixels(const DrawQuad& quad, const DrawList& list, int width, int height, int margin) {
    float minX = quad.corners[0].x, maxX = minX, minY = quad.corners[0].y, maxY = minY;
    for (const Vector2& p : quad.corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Rounds outwards: corners from x 2.3 to 5.1 with margin 1 give left 1 and right 7, a width of
    // 6.
    int left = static_cast<int>(std::floor(minX)) - margin, top = static_cast<int>(std::floor(minY)) - margin;
    int right = static_cast<int>(std::ceil(maxX)) + margin,
        bottom = static_cast<int>(std::ceil(maxY)) + margin;
    return Intersection({left, top, right - left, bottom - top}, ClipOf(quad, list, width, height));
}

// One pixel more on each side covers the renderer's rounding and the filter's reach.
PixelRect QuadBounds(const DrawQuad& quad, const DrawList& list, int width, int height) {
    return TouchedPixels(quad, list, width, height, 1);
}

PixelRect ChangedArea(const DrawList& before, const DrawList& after, int width, int height,
                      const std::function<bool(const DrawQuad&)>& drawnWhole) {
    const PixelRect whole{0, 0, width, height};
    // The clear colour can show wherever no quad paints.
    if (before.clearColor != after.clearColor) return whole;
    const size_t n = before.quads.size(), m = after.quads.size();
    size_t prefix = 0;
    while (prefix < n && prefix < m &&
           SameQuad(before.quads[prefix], before, after.quads[prefix], after, width, height))
        ++prefix;
    size_t suffix = 0;
    // Subtracting `prefix` keeps the two runs from overlapping: for two equal quads against three,
    // prefix is 2 and suffix stays 0, so the third counts as added.
    while (suffix < n - prefix && suffix < m - prefix &&
           SameQuad(before.quads[n - 1 - suffix], before, after.quads[m - 1 - suffix], after, width, height))
        ++suffix;
    PixelRect area;
    // A moved quad counts at its old place, to be painted over, and at its new one.
    for (size_t i = prefix; i < n - suffix; ++i)
        area = Union(area, QuadBounds(before.quads[i], before, width, height));
    for (size_t i = prefix; i < m - suffix; ++i)
        area = Union(area, QuadBounds(after.quads[i], after, width, height));
    // Taking in a whole quad can touch another one; each round grows the area, so it ends.
    for (bool grew = !Empty(area); grew;) {
        // Growth from a later quad can reach one already passed, so the scan repeats until a pass
        // adds nothing.
        grew = false;
        for (const DrawQuad& quad : after.quads) {
            PixelRect bounds = QuadBounds(quad, after, width, height);
            if (Empty(Intersection(bounds, area)) || Union(area, bounds) == area || !drawnWhole(quad))
                continue;
            area = Union(area, bounds);
            grew = true;
        }
    }
    // Quads with a clip were cut to that alone, which may reach past the output.
    return Intersection(area, whole);
}

}  // namespace engine
