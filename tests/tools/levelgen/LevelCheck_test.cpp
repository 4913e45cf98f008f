// The generator refuses levels whose areas overlap, leave the picture, miss a changed pixel or change
// nothing visible.
#include "tools/levelgen/LevelCheck.h"

#include <gtest/gtest.h>

namespace levelgen {
namespace {

constexpr int kW = 1080;
constexpr int kH = 720;

// Five well separated areas of 80 x 80 pixels.
std::vector<PixelBox> FiveAreas() {
    return {{40, 40, 120, 120},
            {500, 40, 580, 120},
            {900, 40, 980, 120},
            {200, 560, 280, 640},
            {760, 560, 840, 640}};
}

void Paint(Image& image, const PixelBox& box, uint8_t value) {
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            uint8_t* px = image.At(x, y);
            px[0] = px[1] = px[2] = value;
        }
    }
}

// A bottom copy with a 60 x 60 dark square inside each area.
Image ChangedCopy(const Image& top, const std::vector<PixelBox>& areas) {
    Image bottom = top;
    for (const PixelBox& a : areas) Paint(bottom, {a.x0 + 10, a.y0 + 10, a.x1 - 10, a.y1 - 10}, 20);
    return bottom;
}

TEST(LevelgenCheck, AcceptsFiveVisibleSeparateChanges) {
    Image white(kW, kH, 3);
    Paint(white, {0, 0, kW, kH}, 230);
    EXPECT_FALSE(CheckLevel(white, ChangedCopy(white, FiveAreas()), FiveAreas()).has_value());
}

TEST(LevelgenCheck, RefusesBadLevels) {
    Image top(kW, kH, 3);
    Paint(top, {0, 0, kW, kH}, 230);
    struct Case {
        const char* name;
        std::vector<PixelBox> areas;
        std::vector<PixelBox> extraChange;
        int faulty;
        const char* reason;
    };
    std::vector<PixelBox> overlapping = FiveAreas();
    overlapping[1] = {110, 60, 190, 140};
    std::vector<PixelBox> leaving = FiveAreas();
    leaving[2] = {1030, 40, 1110, 120};
    std::vector<PixelBox> four = FiveAreas();
    four.pop_back();
    std::vector<PixelBox> closeSpots = FiveAreas();
    closeSpots[1] = {260, 40, 340, 120};
    const std::vector<Case> cases = {
        {"overlap", overlapping, {}, 1, "difference areas 1 and 2 overlap"},
        {"leaves", leaving, {}, 2, "difference 3 leaves the picture"},
        {"spots", closeSpots, {}, 1, "the tap spots of differences 1 and 2 overlap"},
        {"outside",
         FiveAreas(),
         {{400, 300, 402, 302}},
         -1,
         "differ outside the difference areas at pixel (400, 300)"},
        {"four", four, {}, -1, "4 differences instead of 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PixelBox> painted;
        for (const PixelBox& a : c.areas) {
            if (a.InsidePicture(kW, kH)) painted.push_back(a);
        }
        Image bottom = ChangedCopy(top, painted);
        for (const PixelBox& extra : c.extraChange) Paint(bottom, extra, 0);
        const auto problem = CheckLevel(top, bottom, c.areas);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->difference, c.faulty);
        EXPECT_NE(problem->reason.find(c.reason), std::string::npos) << problem->reason;
    }
}

TEST(LevelgenCheck, RefusesAnAreaWithoutAVisibleChange) {
    Image top(kW, kH, 3);
    Paint(top, {0, 0, kW, kH}, 230);
    Image bottom = ChangedCopy(top, FiveAreas());
    // Area 4 changes only by a shade nobody can see.
    const PixelBox faint = FiveAreas()[3];
    Paint(bottom, faint, 230);
    Paint(bottom, {faint.x0 + 10, faint.y0 + 10, faint.x1 - 10, faint.y1 - 10}, 226);
    const auto problem = CheckLevel(top, bottom, FiveAreas());
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->difference, 3);
    EXPECT_NE(problem->reason.find("difference 4 is too small to see"), std::string::npos) << problem->reason;
}

TEST(LevelgenCheck, ChangedBoxIsTheBoundingBoxOfDifferingPixels) {
    Image top(100, 100, 3);
    Image bottom = top;
    Paint(bottom, {10, 20, 15, 22}, 9);
    Paint(bottom, {40, 50, 41, 60}, 9);
    EXPECT_EQ(ChangedBox(top, bottom, {0, 0, 100, 100}), (PixelBox{10, 20, 41, 60}));
    EXPECT_TRUE(ChangedBox(top, bottom, {60, 60, 100, 100}).empty());
}

}  // namespace
}  // namespace levelgen
