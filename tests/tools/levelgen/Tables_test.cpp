// Number forms of the tables, the marker of an area and the shared marker-space convention.
#include "tools/levelgen/Tables.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/MarkerSpace.h"
#include "tools/levelgen/MarkerLayout.h"

namespace levelgen {
namespace {

// A whole number gets ".0" so that it still reads as a float. 1e-07 needs no point, as the
// exponent already marks it.
TEST(LevelgenTables, FloatsUseTheShortestFormWithPointZero) {
    const std::vector<std::pair<float, const char*>> cases = {
        {30.0f, "30.0"}, {60.5f, "60.5"},   {-160.5f, "-160.5"}, {0.0f, "0.0"},
        {0.1f, "0.1"},   {107.0f, "107.0"}, {-0.25f, "-0.25"},   {1.0e-7f, "1e-07"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatText(value), text) << value;
}

TEST(LevelgenTables, AreasBecomeCirclesUpToTheSpotRadiusAndSquaresBeyond) {
    struct Case {
        PixelBox area;
        MarkerShape shape;
        float radius;
        engine::Vector2 size;
    };
    // The circle goes through the corners of the area, rounded up: 60 by 80 has a half diagonal of
    // 50, and 168 by 168 has 118.8, giving 119. At 240 by 40 it would be about 121.7, so a square
    // is used, which keeps the area's size and takes half its width as radius.
    const std::vector<Case> cases = {
        {{100, 100, 160, 180}, MarkerShape::Circle, 50, {100, 100}},
        {{0, 0, 168, 168}, MarkerShape::Circle, 119, {238, 238}},
        {{0, 0, 240, 40}, MarkerShape::Square, 120, {240, 40}},
        {{300, 200, 500, 420}, MarkerShape::Square, 100, {200, 220}},
    };
    for (const Case& c : cases) {
        const MarkerRecord m = MarkerForArea(c.area);
        EXPECT_EQ(m.shape, c.shape);
        EXPECT_EQ(m.radius, c.radius);
        EXPECT_EQ(m.size, c.size);
    }
}

TEST(LevelgenTables, MarkerPositionIsTheAreaCentreFromThePictureCentreWithYUp) {
    // The odd width puts the centre on a half pixel, 20.5, which must survive the way to the
    // anchor (-519.5, 330) and back.
    const MarkerRecord m = MarkerForArea({0, 0, 41, 60});
    EXPECT_EQ(m.position, engine::Vector3(20.5f - 540, 360 - 30.0f, 0));
    const engine::Vector2 back = MarkerSpace::PixelFromAnchor(m.position);
    EXPECT_EQ(back, (engine::Vector2{20.5f, 30.0f}));
    EXPECT_EQ(MarkerSpace::AnchorFromPixel({540, 360}), engine::Vector3(0, 0, 0));
}

TEST(LevelgenTables, MarkerTableHasTheGameSerializerForm) {
    // Level 2 comes first to show that rows keep their given order, and the row without markers
    // must still give an empty array. The 60 by 40 area has a half diagonal of 36.06, hence the
    // radius 37.
    const std::vector<LevelRow> rows = {{2, "spot002", "inkwell", {{500, 300, 560, 340}, {0, 0, 300, 200}}},
                                        {1, "spot001", "inkwell", {}}};
    EXPECT_EQ(
        MarkerJson(rows),
        "[{\"imageId\":\"spot002\",\"markerInfos\":["
        "{\"markerType\":0,\"radius\":37.0,\"squre\":{\"x\":74.0,\"y\":74.0},"
        "\"localPos\":{\"x\":-10.0,\"y\":40.0,\"z\":0.0},\"anchorPos\":{\"x\":-10.0,\"y\":40.0,\"z\":0.0}},"
        "{\"markerType\":1,\"radius\":150.0,\"squre\":{\"x\":300.0,\"y\":200.0},"
        "\"localPos\":{\"x\":-390.0,\"y\":260.0,\"z\":0.0},\"anchorPos\":{\"x\":-390.0,\"y\":260.0,\"z\":0.0}"
        "}]},"
        "{\"imageId\":\"spot001\",\"markerInfos\":[]}]");
    EXPECT_EQ(ImageRefJson(rows),
              "[{\"level\":2,\"imgNameRef\":\"spot002\",\"imgSource\":\"inkwell\"},"
              "{\"level\":1,\"imgNameRef\":\"spot001\",\"imgSource\":\"inkwell\"}]");
}

}  // namespace
}  // namespace levelgen
