/*
 * Turns a tween's linear progress into its eased share and finds an ease by its name. EaseValue
 * answers both ends itself and hands Curve only what lies strictly between 0 and 1, so the
 * formulas need not be exact at the ends. The bounce cases of Curve are all built from OutBounce
 * by mirroring and halving. EaseFromName folds the name to one spelling and searches a constant
 * table; nothing else is kept between calls.
 */
#include "engine/anim/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Expects t strictly between 0 and 1. InExpo, for one, would give 2^-10 instead of 0 at t = 0.
float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The InOut curves run the In shape at double pace up to 0.5 and its mirror image
            // after that; both halves give 0.5 in the middle, so there is no jump.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.0f) + kBack * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f
                       ? std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                       : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic:
            // The phase offset puts the sine at -1 when t = 1, so the curve lands on 1; one swing
            // takes 0.3 of the progress.
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            const float wave = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * wave) / 2
                            : std::pow(2.0f, -20 * t + 10) * wave / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is none of the enumerators, which then eases linearly.
    return t;
}

std::string Folded(std::string_view name) {
    std::string folded;
    // The cast matters because tolower is undefined for negative char values.
    for (char c : name) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Done after lowering, so "EaseOutQuad" and "outquad" both end up as "outquad".
    if (folded.starts_with("ease")) folded.erase(0, 4);
    return folded;
}

}  // namespace

float EaseValue(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return Curve(ease, progress);
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // Keys must be lower case and without "ease", as Folded leaves them. The size must match the
    // rows: a spare element would hold a null name, which must not be compared with a string.
    static const std::array<std::pair<const char*, Ease>, 22> names{{
        {"linear", Ease::Linear},
        {"inquad", Ease::InQuad},
        {"outquad", Ease::OutQuad},
        {"inoutquad", Ease::InOutQuad},
        {"incubic", Ease::InCubic},
        {"outcubic", Ease::OutCubic},
        {"inoutcubic", Ease::InOutCubic},
        {"insine", Ease::InSine},
        {"outsine", Ease::OutSine},
        {"inoutsine", Ease::InOutSine},
        {"inexpo", Ease::InExpo},
        {"outexpo", Ease::OutExpo},
        {"inoutexpo", Ease::InOutExpo},
        {"inback", Ease::InBack},
        {"outback", Ease::OutBack},
        {"inoutback", Ease::InOutBack},
        {"inelastic", Ease::InElastic},
        {"outelastic", Ease::OutElastic},
        {"inoutelastic", Ease::InOutElastic},
        {"inbounce", Ease::InBounce},
        {"outbounce", Ease::OutBounce},
        {"inoutbounce", Ease::InOutBounce},
    }};
    const std::string folded = Folded(name);
    for (const auto& [text, ease] : names) {
        if (folded == text) return ease;
    }
    return std::nullopt;
}

}  // namespace engine
