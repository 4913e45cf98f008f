// Where difference markers sit on a picture: the one convention that level play, the marker editor and the
// level content tool share. A picture is shown at zoom 1 with one interface unit per pixel; a marker's
// anchored position (and its local position) is the offset of its area's centre from the picture's centre.
#pragma once

#include "engine/core/Math.h"

namespace MarkerSpace {

inline constexpr int PICTURE_WIDTH = 1080;
inline constexpr int PICTURE_HEIGHT = 720;
// Level play gives every circle spot this collider radius, whatever the marker's own radius says.
inline constexpr float CIRCLE_SPOT_RADIUS = 120.0f;

// Pixel coordinates: origin at the picture's top-left corner, x to the right, y down; pixel (i, j) covers
// [i, i + 1) x [j, j + 1), so its centre is (i + 0.5, j + 0.5).
// Anchor coordinates: origin at the picture's centre, x to the right, y up, z 0.
inline engine::Vector3 AnchorFromPixel(engine::Vector2 pixel) {
    return {pixel.x - PICTURE_WIDTH / 2.0f, PICTURE_HEIGHT / 2.0f - pixel.y, 0.0f};
}

inline engine::Vector2 PixelFromAnchor(engine::Vector3 anchor) {
    return {anchor.x + PICTURE_WIDTH / 2.0f, PICTURE_HEIGHT / 2.0f - anchor.y};
}

}  // namespace MarkerSpace
