// The editor's colour-coded hint image of a level: one flat opaque spot of its own colour over each
// difference, every other pixel fully transparent, and exactly five (r, g, b) values in the whole image.
#pragma once

#include <array>
#include <vector>

#include "tools/levelgen/Image.h"
#include "tools/levelgen/PixelBox.h"

namespace levelgen {

// The spot colours, one per difference in order; transparent pixels carry the first one's rgb.
extern const std::array<std::array<uint8_t, 3>, 5> kHintColours;

Image MakeHintImage(const std::vector<PixelBox>& areas, int width, int height);

}  // namespace levelgen
