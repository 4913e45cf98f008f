/*
 * Samples a smooth curve once, at construction, and afterwards answers positions by distance from
 * that table. The constructor fills samples_ and lengths_ in step, so index i in both means the
 * same sample, and PointAt searches the lengths and mixes the two samples around the distance it
 * wants.
 */
#include "engine/anim/PathCurve.h"

#include <algorithm>

namespace engine {
namespace {

// Three points, for example, give 1 + 2 * 24 = 49 samples.
constexpr int kSamplesPerSegment = 24;

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

PathCurve::PathCurve(std::vector<Vector3> points) : points_(std::move(points)) {
    if (points_.empty()) return;
    samples_.push_back(points_.front());
    lengths_.push_back(0);
    for (size_t segment = 0; segment + 1 < points_.size(); ++segment) {
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            // The last sample of a segment is its end point exactly, so the curve meets every point.
            Vector3 p = i == kSamplesPerSegment
                            ? points_[segment + 1]
                            : SegmentPoint(segment, static_cast<float>(i) / kSamplesPerSegment);
            // The length goes in first, while samples_.back() is still the previous sample.
            lengths_.push_back(lengths_.back() + Vector3::Distance(samples_.back(), p));
            samples_.push_back(p);
        }
    }
}

Vector3 PathCurve::SegmentPoint(size_t segment, float t) const {
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    // Beyond the ends, mirror the neighbour so the curve leaves and meets its ends naturally.
    const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2 - p2;
    // With only two points both neighbours are mirrored, the t2 and t3 terms cancel out and a
    // straight line remains.
    const Vector3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 * 2 - p1;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

Vector3 PathCurve::PointAt(float fraction) const {
    if (samples_.empty()) return {};
    const float total = length();
    // A length of 0 means a single point or points that all coincide. Fractions outside 0 to 1 are
    // held at the ends, so an overshooting ease does not leave the curve.
    if (total <= 0 || fraction <= 0) return samples_.front();
    if (fraction >= 1) return samples_.back();
    const float distance = fraction * total;
    // With lengths 0, 2, 5 and fraction 0.7 the distance is 3.5, so i is 2 and t is (3.5 - 2) / 3
    // = 0.5.
    auto after = std::lower_bound(lengths_.begin(), lengths_.end(), distance);
    const size_t i = static_cast<size_t>(after - lengths_.begin());
    if (i == 0) return samples_.front();
    const float span = lengths_[i] - lengths_[i - 1];
    const float t = span > 0 ? (distance - lengths_[i - 1]) / span : 0;
    return Lerp(samples_[i - 1], samples_[i], t);
}

}  // namespace engine
