// A contact sheet of a few levels, both copies side by side and scaled down, for the project's README.
#pragma once

#include <vector>

#include "tools/levelgen/LevelBuilder.h"

namespace levelgen {

Image MakeContactSheet(const std::vector<BuiltLevel>& levels);

}  // namespace levelgen
