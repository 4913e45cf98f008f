// The smallest whole-number aspect ratio of a resolution, to two decimals (1920 x 1080 gives 16:9).
#pragma once

#include "engine/core/Math.h"

class AspectRatio {
  public:
    // (width part, height part); a zero height, or sides whose ratio is not a number, have no ratio
    // and give (0, 0) with an error line.
    static engine::Vector2 GetAspectRatio(int x, int y);
    static engine::Vector2 GetAspectRatio(engine::Vector2 xy);
    // With `debug`, also logs the ratio found and the resolution.
    static engine::Vector2 GetAspectRatio(int x, int y, bool debug);
    static engine::Vector2 GetAspectRatio(engine::Vector2 xy, bool debug);
};
