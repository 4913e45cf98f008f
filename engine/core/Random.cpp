#include "engine/core/Random.h"

#include <cmath>
#include <numbers>

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(generator_);
}

Vector2 Random::InsideUnitCircle() {
    // sqrt of a uniform radius keeps the points evenly spread over the disc's area.
    float radius = std::sqrt(Range(0.0f, 1.0f));
    float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
