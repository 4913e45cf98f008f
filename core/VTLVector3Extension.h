// Vector helpers: a three-point curve between two points and degree/radian conversion.
#pragma once

#include <vector>

#include "engine/core/Math.h"

class VTLVector3Extension {
  public:
    // [start, middle, end] with the middle point `percentLength` of the x-y distance away from
    // `start`, `angleCurve` degrees off the line to `end`; every point takes the z of `end`. Only
    // [start, end] when that arm is 0.01 or shorter; [start, start, end] for points at one x-y place.
    static std::vector<engine::Vector3> GetCurveFromTwoPoint(engine::Vector3 start, engine::Vector3 end,
                                                             float percentLength, float angleCurve);
    static float DegreeToRadian(double angle);
    static float RadianToDegree(double angle);
};
