// Easing curves: how a tween's progress (0 to 1 over its duration) becomes the share of the way
// from its start value to its end value. Every curve gives exactly 0 at the start and 1 at the end;
// Back and Elastic overshoot in between.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float EaseValue(Ease ease, float progress);

// "linear", "easeOutQuad", "easeinoutsine", "OutBounce" ...: case-insensitive, "ease" optional.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
