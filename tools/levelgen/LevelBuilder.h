// One level from its number and the generator's seed: theme, names, both rendered copies and the five
// difference areas, checked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/Image.h"
#include "tools/levelgen/PixelBox.h"
#include "tools/levelgen/Themes.h"

namespace levelgen {

struct LevelPlan {
    int level = 1;
    Theme theme = Theme::Countryside;
    std::string imgName;
    std::string imgSource;
    uint64_t seed = 0;
};

LevelPlan PlanLevel(uint64_t seed, int level);

struct BuiltLevel {
    LevelPlan plan;
    Image top;
    Image bottom;
    std::vector<PixelBox> areas;
    std::vector<std::string> descriptions;
};

// False with error set ("level 7: ...") when no checked set of differences could be made.
bool BuildLevel(const LevelPlan& plan, BuiltLevel& out, std::string& error);

}  // namespace levelgen
