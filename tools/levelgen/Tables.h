// The two packaged level tables as JSON text: the image references (one row per level) and the markers
// (five per picture), with the number forms the game's own serializer writes.
#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/PixelBox.h"

namespace levelgen {

struct LevelRow {
    int level = 0;
    std::string imgName;
    std::string imgSource;
    std::vector<PixelBox> areas;
};

// Shortest text that reads back as the same float, with ".0" added when it has no point or exponent.
std::string FloatText(float value);

std::string ImageRefJson(const std::vector<LevelRow>& rows);
std::string MarkerJson(const std::vector<LevelRow>& rows);

}  // namespace levelgen
