// Seedable random numbers for gameplay: integer ranges and points in the unit circle.
#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = std::random_device{}()) : generator_(seed) {}
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    Vector2 InsideUnitCircle();

  private:
    std::mt19937_64 generator_;
};

}  // namespace engine
