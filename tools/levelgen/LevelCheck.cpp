// Level checks over the two rendered copies.
#include "tools/levelgen/LevelCheck.h"

#include <algorithm>
#include <cstdlib>

#include "tools/levelgen/MarkerLayout.h"

namespace levelgen {

namespace {

// Finds what differs between two rendered copies and refuses a level whose differences are too
// close together or too small to see. ChangedBox shrinks a region to its changed pixels, from
// which the caller makes the areas. CheckLevel then compares sizes, runs CheckGeometry on the
// areas and scans the pixels, each stage relying on the one before. The first problem found is
// returned with the zero-based index of the difference, or -1 when no single one is at fault.
std::string Number(int i) { return std::to_string(i + 1); }

// Looks at the first three channels only, and a step of kVisibleStep in one of them is enough.
bool Visible(const uint8_t* a, const uint8_t* b) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(static_cast<int>(a[c]) - static_cast<int>(b[c])) >= kVisibleStep) return true;
    }
    return false;
}

std::optional<LevelProblem> CheckGeometry(const std::vector<PixelBox>& areas, int w, int h) {
    if (static_cast<int>(areas.size()) != kDifferencesPerLevel) {
        return LevelProblem{-1, "it has " + std::to_string(areas.size()) + " differences instead of 5"};
    }
    for (size_t i = 0; i < areas.size(); ++i) {
        if (areas[i].empty())
            return LevelProblem{static_cast<int>(i), "difference " + Number(i) + " has no area"};
        if (!areas[i].InsidePicture(w, h)) {
            return LevelProblem{static_cast<int>(i), "difference " + Number(i) + " leaves the picture"};
        }
    }
    for (size_t i = 0; i < areas.size(); ++i) {
        for (size_t j = i + 1; j < areas.size(); ++j) {
            if (areas[i].Near(areas[j], kAreaGap)) {
                // Blames the later of the two, so BuildLevel bans j and may pick i again.
                return LevelProblem{static_cast<int>(j),
                                    "difference areas " + Number(i) + " and " + Number(j) + " overlap"};
            }
            if (SpotsOverlap(SpotForArea(areas[i]), SpotForArea(areas[j]), 0)) {
                return LevelProblem{static_cast<int>(j), "the tap spots of differences " + Number(i) +
                                                             " and " + Number(j) + " overlap"};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

PixelBox ChangedBox(const Image& top, const Image& bottom, const PixelBox& region) {
    // Starts inside out, so that the first changed pixel sets all four sides. For a region from x
    // = 10 to 50 the box starts as 50 to 10, and a single change at x = 20 makes it 20 to 21, the
    // far edge being exclusive. With no change it stays empty.
    PixelBox box{region.x1, region.y1, region.x0, region.y0};
    const int x0 = std::max(region.x0, 0), y0 = std::max(region.y0, 0);
    const int x1 = std::min(region.x1, top.width), y1 = std::min(region.y1, top.height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (top.SamePixel(bottom, x, y)) continue;
            box.x0 = std::min(box.x0, x);
            box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x + 1);
            box.y1 = std::max(box.y1, y + 1);
        }
    }
    return box.empty() ? PixelBox{} : box;
}

std::optional<LevelProblem> CheckLevel(const Image& top, const Image& bottom,
                                       const std::vector<PixelBox>& areas) {
    if (top.width != bottom.width || top.height != bottom.height || top.channels != bottom.channels) {
        return LevelProblem{-1, "the two copies differ in size"};
    }
    if (auto problem = CheckGeometry(areas, top.width, top.height)) return problem;

    struct Seen {
        int visible = 0;
        PixelBox box;
    };
    std::vector<Seen> seen(areas.size(), Seen{0, {top.width, top.height, 0, 0}});
    for (int y = 0; y < top.height; ++y) {
        for (int x = 0; x < top.width; ++x) {
            if (top.SamePixel(bottom, x, y)) continue;
            // CheckGeometry has already refused areas that overlap, so at most one can hold the
            // pixel.
            const auto inside =
                std::find_if(areas.begin(), areas.end(), [&](const PixelBox& a) { return a.Contains(x, y); });
            if (inside == areas.end()) {
                return LevelProblem{-1, "the copies differ outside the difference areas at pixel (" +
                                            std::to_string(x) + ", " + std::to_string(y) + ")"};
            }
            // Comes after the test for stray pixels: a change too faint to count here must still
            // lie inside an area.
            if (!Visible(top.At(x, y), bottom.At(x, y))) continue;
            Seen& s = seen[static_cast<size_t>(inside - areas.begin())];
            ++s.visible;
            s.box = {std::min(s.box.x0, x), std::min(s.box.y0, y), std::max(s.box.x1, x + 1),
                     std::max(s.box.y1, y + 1)};
        }
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        const Seen& s = seen[i];
        // With no visible pixel the box is still inside out and its sides would come out negative,
        // so both measures are set to 0. A box 40 wide and 5 high gives across 40 and thick 5, and
        // so does one 5 wide and 40 high.
        const int across = s.visible ? std::max(s.box.width(), s.box.height()) : 0;
        const int thick = s.visible ? std::min(s.box.width(), s.box.height()) : 0;
        if (s.visible < kMinVisiblePixels || across < kMinAcross || thick < kMinThickness) {
            return LevelProblem{static_cast<int>(i),
                                "difference " + Number(i) + " is too small to see (" +
                                    std::to_string(s.visible) + " visibly changed pixels, " +
                                    std::to_string(across) + " x " + std::to_string(thick) + ")"};
        }
    }
    return std::nullopt;
}

}  // namespace levelgen
