// The generator's own checks of a finished level: five areas inside the picture and apart, tap spots apart,
// every changed pixel inside an area and every area changed enough to see.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/Image.h"
#include "tools/levelgen/PixelBox.h"

namespace levelgen {

inline constexpr int kDifferencesPerLevel = 5;
// Two areas must stay this many pixels apart.
inline constexpr int kAreaGap = 12;
// A pixel whose largest channel moved this far counts as visibly changed.
inline constexpr int kVisibleStep = 48;
inline constexpr int kMinAcross = 40;
inline constexpr int kMinThickness = 14;
inline constexpr int kMinVisiblePixels = 300;

struct LevelProblem {
    // The difference at fault (0-based), or -1 when the fault is not one difference's.
    int difference = -1;
    std::string reason;
};

std::optional<LevelProblem> CheckLevel(const Image& top, const Image& bottom,
                                       const std::vector<PixelBox>& areas);

// The bounding box of the pixels that differ inside region (empty when none do).
PixelBox ChangedBox(const Image& top, const Image& bottom, const PixelBox& region);

}  // namespace levelgen
