// A smooth curve through a list of points (Catmull-Rom), walked at an even pace: a fraction of the
// way is that fraction of the curve's length, so a move along it keeps one speed.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class PathCurve {
  public:
    // One point gives a curve that stays there; two points a straight line.
    explicit PathCurve(std::vector<Vector3> points);

    float length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    // The point `fraction` (0 to 1) of the way along; it passes through every given point.
    Vector3 PointAt(float fraction) const;

  private:
    Vector3 SegmentPoint(size_t segment, float t) const;

    std::vector<Vector3> points_;
    // Sampled curve and the distance along it at each sample.
    std::vector<Vector3> samples_;
    std::vector<float> lengths_;
};

}  // namespace engine
