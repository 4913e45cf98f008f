/*
 * Finds a ratio by trying multipliers 1, 2, 3 and so on until width / height times the multiplier
 * is whole to two decimals. The public overloads all end in Find, which takes the sides as floats
 * for the arithmetic and as text for its log lines.
 */
#include "core/AspectRatio.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace {

// Rounds half to even, as the rest of the device-fit arithmetic does.
double RoundToTwoDecimals(float value) { return std::nearbyint(static_cast<double>(value) * 100.0) / 100.0; }

// The shortest digits that read back as the same float. to_chars writes no terminator, so
// result.ptr marks the end.
std::string ShortestText(float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

engine::Vector2 Find(float width, float height, bool debug, const std::string& widthText,
                     const std::string& heightText) {
    // Dividing a non-zero width by zero would give infinity, which equals its own rounding and
    // would pass the test below at once.
    if (height == 0) {
        engine::Log::Error("Aspect ratio of " + widthText + "x" + heightText + " needs a non-zero height.");
        return {0, 0};
    }
    const float ratio = width / height;
    // No multiple of a NaN ever rounds to a whole number, so the search would never end.
    if (std::isnan(ratio)) {
        engine::Log::Error("Aspect ratio of " + widthText + "x" + heightText + " is not a number.");
        return {0, 0};
    }
    // For 1920 x 1080 the products run 1.78, 3.56, 5.33 and on to 14.22, and i = 9 gives 16.00, so
    // the result is (16, 9).
    for (int i = 1;; ++i) {
        const float f = ratio * static_cast<float>(i);
        const double rounded = RoundToTwoDecimals(f);
        if (rounded != std::nearbyint(static_cast<double>(f))) continue;
        if (debug) {
            // Logs the unrounded product, which can differ slightly from the returned width part.
            engine::Log::Info("Aspect ratio is " + ShortestText(f) + ":" + std::to_string(i) +
                              " (Resolution: " + widthText + "x" + heightText + ")");
        }
        return {static_cast<float>(rounded), static_cast<float>(i)};
    }
}

}  // namespace

engine::Vector2 AspectRatio::GetAspectRatio(int x, int y) { return GetAspectRatio(x, y, false); }

engine::Vector2 AspectRatio::GetAspectRatio(engine::Vector2 xy) { return GetAspectRatio(xy, false); }

engine::Vector2 AspectRatio::GetAspectRatio(int x, int y, bool debug) {
    return Find(static_cast<float>(x), static_cast<float>(y), debug, std::to_string(x), std::to_string(y));
}

engine::Vector2 AspectRatio::GetAspectRatio(engine::Vector2 xy, bool debug) {
    return Find(xy.x, xy.y, debug, ShortestText(xy.x), ShortestText(xy.y));
}
