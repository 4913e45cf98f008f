// From a difference's pixel area to its marker and to the spot that level play will hit-test.
#pragma once

#include "engine/core/Math.h"
#include "tools/levelgen/PixelBox.h"

namespace levelgen {

enum class MarkerShape { Circle = 0, Square = 1 };

struct MarkerRecord {
    MarkerShape shape = MarkerShape::Circle;
    float radius = 0;
    engine::Vector2 size;
    // Offset of the area's centre from the picture's centre, y up (the anchored and the local position).
    engine::Vector3 position;
};

// An area that fits in a circle spot becomes a circle marker around it; a larger one a rectangle of its size.
MarkerRecord MarkerForArea(const PixelBox& area);

// The region of the picture where level play will find the difference, in pixel coordinates.
struct SpotRegion {
    bool circle = true;
    double cx = 0;
    double cy = 0;
    double radius = 0;
    PixelBox box;
};

SpotRegion SpotForArea(const PixelBox& area);

// True when the two spots come closer than margin pixels.
bool SpotsOverlap(const SpotRegion& a, const SpotRegion& b, double margin);

}  // namespace levelgen
