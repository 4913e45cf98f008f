/*
 * Turns local rectangles into pixel quads and appends them to the DrawList in call order. Add
 * transforms the corners, drops what cannot show and stamps the current clip's index on the rest.
 * Transform and clip are state set by the caller, so they must be right before each call.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Bounds {
    float minX, minY, maxX, maxY;
};

Bounds BoundsOf(const std::array<Vector2, 4>& c) {
    // Starts from a real corner; starting from zeros would stretch each box to the origin.
    Bounds b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vector2& p : c) {
        b.minX = std::min(b.minX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxX = std::max(b.maxX, p.x);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

std::array<Vector2, 4> Corners(const Affine2D& m, const Rect& r) {
    return {m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.y}),
            m.Apply({r.x, r.y})};
}

}  // namespace

void UiDrawList::AddRect(const Rect& local, Color color) {
    DrawQuad quad;
    quad.color = color;
    Add(std::move(quad), local);
}

void UiDrawList::AddTexture(const TexturePtr& texture, float srcX, float srcY, float srcWidth,
                            float srcHeight, const Rect& local, Color color) {
    if (!texture) return;
    DrawQuad quad;
    quad.texture = texture;
    quad.srcX = srcX;
    quad.srcY = srcY;
    quad.srcWidth = srcWidth;
    quad.srcHeight = srcHeight;
    quad.color = color;
    Add(std::move(quad), local);
}

void UiDrawList::Add(DrawQuad quad, const Rect& local) {
    if (quad.color.a <= 0 || local.width <= 0 || local.height <= 0) return;
    quad.corners = Corners(localToPixels_, local);
    Bounds b = BoundsOf(quad.corners);
    float left = 0, top = 0, right = static_cast<float>(outputWidth_),
          bottom = static_cast<float>(outputHeight_);
    // clip_ is an index into out_.clips; when negative, the whole output is the limit.
    if (clip_ >= 0) {
        const PixelRect& c = out_.clips[static_cast<size_t>(clip_)];
        left = static_cast<float>(c.x);
        top = static_cast<float>(c.y);
        right = static_cast<float>(c.x + c.width);
        bottom = static_cast<float>(c.y + c.height);
    }
    // Touching an edge is not enough to show: in an output 1080 wide, a quad whose minX is 1080 is
    // dropped.
    if (b.maxX <= left || b.minX >= right || b.maxY <= top || b.minY >= bottom) return;
    quad.clip = clip_;
    out_.quads.push_back(std::move(quad));
}

// Only records the rectangle; the caller must hand the returned index to SetClip for it to take
// effect. A rotated mask clips to the upright box around its corners.
int UiDrawList::PushClip(const Rect& local) {
    Bounds b = BoundsOf(Corners(localToPixels_, local));
    PixelRect r{static_cast<int>(std::lround(b.minX)), static_cast<int>(std::lround(b.minY)), 0, 0};
    int right = static_cast<int>(std::lround(b.maxX));
    int bottom = static_cast<int>(std::lround(b.maxY));
    if (clip_ >= 0) {
        const PixelRect& outer = out_.clips[static_cast<size_t>(clip_)];
        r.x = std::max(r.x, outer.x);
        r.y = std::max(r.y, outer.y);
        right = std::min(right, outer.x + outer.width);
        bottom = std::min(bottom, outer.y + outer.height);
    }
    // A mask outside the outer clip gets an empty size, not a negative one: x from 150 with right
    // cut to 100 gives 0, not -50.
    r.width = std::max(0, right - r.x);
    r.height = std::max(0, bottom - r.y);
    out_.clips.push_back(r);
    return static_cast<int>(out_.clips.size()) - 1;
}

}  // namespace engine
