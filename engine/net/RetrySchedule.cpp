#include "engine/net/RetrySchedule.h"

#include <algorithm>
#include <cmath>

namespace engine {

float RetryDelaySeconds(int failures) {
    constexpr float kLongestDelay = 10.0f;
    if (failures <= 1) return 0.0f;
    return std::min(kLongestDelay, std::ldexp(1.0f, std::min(failures, 16) - 2));
}

}  // namespace engine
