/*
 * Finds the heading from start to end in degrees, adds the bend and steps the arm length along the
 * result. Callers must be ready for either two or three points.
 */
#include "core/VTLVector3Extension.h"

#include <cmath>
#include <numbers>

std::vector<engine::Vector3> VTLVector3Extension::GetCurveFromTwoPoint(engine::Vector3 start,
                                                                       engine::Vector3 end,
                                                                       float percentLength,
                                                                       float angleCurve) {
    const engine::Vector3 first(start.x, start.y, end.z);
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Returning here also keeps the divisions by `distance` below from dividing by zero.
    if (distance == 0) return {first, first, end};
    const float arm = distance * percentLength;
    if (arm <= 0.01f) return {first, end};

    float angle = static_cast<float>(std::asin(static_cast<double>(dy / distance)));
    // asin yields only -90 to 90 degrees, which covers an end that is not to the left. Leftward
    // and up, from (3,0) to (0,4), acos(-3/5) gives 126.87 directly; leftward and down, from (3,4)
    // to (0,0), acos(3/5) gives 53.13 and the added 180 makes 233.13.
    if (start.x > end.x) {
        if (start.y <= end.y) {
            angle = static_cast<float>(std::acos(static_cast<double>((end.x - start.x) / distance)));
        } else {
            angle = static_cast<float>(std::acos(static_cast<double>((start.x - end.x) / distance)));
            angleCurve += 180;
        }
    }
    const float direction = DegreeToRadian(angleCurve + RadianToDegree(angle));
    const engine::Vector3 middle(start.x + arm * static_cast<float>(std::cos(static_cast<double>(direction))),
                                 start.y + arm * static_cast<float>(std::sin(static_cast<double>(direction))),
                                 end.z);
    return {first, middle, end};
}

float VTLVector3Extension::DegreeToRadian(double angle) {
    return static_cast<float>(angle * std::numbers::pi / 180.0);
}

float VTLVector3Extension::RadianToDegree(double angle) {
    return static_cast<float>(angle * 180.0 / std::numbers::pi);
}
