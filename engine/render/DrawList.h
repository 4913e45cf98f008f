// What one frame draws: textured or plain quads in output pixels, in drawing order, with clip
// rectangles. Two equal lists draw the same picture, which is how an unchanged frame is skipped.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Output pixels with the origin at the top-left corner, y down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(PixelRect, PixelRect) = default;
};

struct DrawQuad {
    TexturePtr texture;  // none: a plain colour
    // Source rectangle in texture pixels from the texture's top-left corner.
    float srcX = 0;
    float srcY = 0;
    float srcWidth = 0;
    float srcHeight = 0;
    // Output pixels: top-left, top-right, bottom-right, bottom-left of the source rectangle.
    std::array<Vector2, 4> corners;
    Color color;
    int clip = -1;  // index into DrawList::clips; -1 draws unclipped
    friend bool operator==(const DrawQuad&, const DrawQuad&) = default;
};

struct DrawList {
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawQuad> quads;
    std::vector<PixelRect> clips;

    void Clear() {
        quads.clear();
        clips.clear();
    }
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace engine
