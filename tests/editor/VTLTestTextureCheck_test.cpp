// The marker generator on small drawn hint images: which colours it searches and in what order, where
// a spot's circle goes and how big it is, and how the sprite maps into the image's rectangle.
#include "editor/VTLTestTextureCheck.h"

#include <optional>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "editor/VTLTestTextureController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Color32;

constexpr Color32 kRed{230, 57, 70, 255};
constexpr Color32 kGreen{42, 157, 92, 255};
constexpr Color32 kBlue{46, 110, 230, 255};
constexpr Color32 kYellow{244, 194, 34, 255};
constexpr Color32 kPurple{170, 70, 200, 255};
// Same red, green and blue as kRed but with alpha 0, so a background of it joins the red spot's
// colour group without adding visible pixels.
constexpr Color32 kClearRed{230, 57, 70, 0};

// A hint picture drawn in the generator's own coordinates: x from the left, y from the bottom row.
class HintPicture {
  public:
    // The height is kept because Set needs it to turn the picture upside down. Fill takes
    // inclusive bounds, hence the width and height less one.
    HintPicture(int width, int height, Color32 background) : height_(height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        Fill(0, width - 1, 0, height - 1, background);
    }
    // Columns x0 to x1 and rows y0 to y1, both inclusive.
    HintPicture& Fill(int x0, int x1, int y0, int y1, Color32 c) {
        // Nothing is clipped, so the corners must lie inside the picture. A range whose end is
        // below its start draws nothing.
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) Set(x, y, c);
        }
        return *this;
    }
    HintPicture& Set(int x, int y, Color32 c) {
        // SDL stores the top row first, so y is mirrored: in a picture 100 high, y 10 is stored
        // row 89. The pitch is in bytes and is divided by 4 to step in 32-bit pixels.
        auto* row = static_cast<Uint32*>(surface_->pixels) + (height_ - 1 - y) * (surface_->pitch / 4);
        row[x] = SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a);
        return *this;
    }
    engine::SpritePtr Sprite() {
        return engine::Sprite::FromTexture(std::make_shared<engine::Texture>(surface_));
    }

  private:
    int height_;
    SDL_Surface* surface_;
};

class GeneratorTest : public ::testing::Test {
  protected:
    GeneratorTest() {
        engine::Log::SetEcho(false);
        // The captured log is shared by the whole process. Without this, a check that a message is
        // absent could trip over one logged by an earlier test.
        engine::Log::ClearCapture();
    }

    // The hint image shown in a rectangle of `size` at `at` in its parent.
    engine::Image& ShowHint(engine::SpritePtr sprite, engine::Vector2 size, bool preserveAspect = false,
                            engine::Vector3 at = {}) {
        engine::GameObject& object = engine.CreateObject("Hint");
        object.AddComponent<engine::RectTransform>().SetSizeDelta(size);
        object.transform().SetLocalPosition(at);
        auto& image = object.AddComponent<engine::Image>();
        image.SetSprite(std::move(sprite));
        image.SetPreserveAspect(preserveAspect);
        return image;
    }

    // Runs one generation to its callback; none when the callback never came.
    std::optional<std::vector<MarkerInfo>> Generate(engine::Image* image) {
        // An empty list is a valid answer, so the result is optional: it tells "no markers found"
        // apart from "never called back".
        std::optional<std::vector<MarkerInfo>> result;
        generator.StartCoroutine(generator.PreparePixelsAndStartChecking(
            engine::RefTo(image), [&result](const std::vector<MarkerInfo>& found) { result = found; }));
        runner.RunUntil([&] { return result.has_value(); }, 300);
        return result;
    }

    // The engine comes first because the runner and the generator are both built on it.
    engine::Engine engine;
    engine::HeadlessRunner runner{engine};
    VTLTestTextureCheck& generator = engine.CreateObject("Generator").AddComponent<VTLTestTextureCheck>();
};

TEST_F(GeneratorTest, FiveSpotsGiveFiveCirclesAndTheColourMetFirstComesLast) {
    // The transparent pixels carry the red spot's colour, as the content tool draws them, so red is
    // group 0; the other spots are met bottom row first: green, blue, yellow, purple. The search runs
    // from group 4 down to 0.
    HintPicture hint(200, 100, kClearRed);
    hint.Fill(10, 20, 10, 20, kGreen).Fill(40, 60, 30, 40, kBlue).Fill(100, 110, 50, 60, kYellow);
    // Red is the topmost spot, yet it is group 0, because the clear pixel at the bottom left
    // already carries its colour.
    hint.Fill(150, 170, 70, 80, kPurple).Fill(170, 190, 85, 95, kRed);
    // The rectangle has the sprite's own size, so one pixel is one unit and only the shift of the
    // origin to the centre remains.
    const auto markers = Generate(&ShowHint(hint.Sprite(), {200, 100}));
    ASSERT_TRUE(markers);
    ASSERT_EQ(markers->size(), 5u);
    // Centres in the parent's space: the rectangle's centre is (100, 50) in sprite pixels.
    const std::vector<engine::Vector3> centres = {{160 - 100, 75 - 50, 0},
                                                  {105 - 100, 55 - 50, 0},
                                                  {50 - 100, 35 - 50, 0},
                                                  {15 - 100, 15 - 50, 0},
                                                  {180 - 100, 90 - 50, 0}};
    // The purple spot covers columns 150 to 170 and rows 70 to 80, so its centre is (160, 75), or
    // (60, 25) from the rectangle's centre. It is group 4 and therefore comes first. The size and
    // anchor fields stay at zero: the generator gives a place and a radius.
    for (size_t i = 0; i < centres.size(); ++i) {
        EXPECT_EQ((*markers)[i].localPos, centres[i]) << i;
        EXPECT_EQ((*markers)[i].markerType, Marker::MARKER_TYPE::CIRCLE);
        EXPECT_EQ((*markers)[i].squre, (engine::Vector2{}));
        EXPECT_EQ((*markers)[i].anchorPos, (engine::Vector3{}));
    }
    // The 11-pixel-wide green square spans columns 10 to 20: width 10, radius 8.
    EXPECT_FLOAT_EQ((*markers)[3].radius, 8);
    // The red spot spans columns 170 to 190: width 20, and 0.8 of that is 16.
    EXPECT_FLOAT_EQ((*markers)[4].radius, 16);
    EXPECT_FALSE(engine::Log::Contains("Image doesn't have enough different spot to generate"));
    EXPECT_FALSE(engine::Log::Contains("Image has different more than 5"));
}

TEST_F(GeneratorTest, TheSpriteMapsIntoTheImageRectangleAsTheImageDrawsIt) {
    struct Case {
        const char* name;
        engine::Vector2 rectangle;
        bool preserveAspect;
        engine::Vector3 expected;
        float radius;
        // Null where the picture is stretched, as neither constraint message is expected from such
        // a case.
        const char* logged;
    };
    // A 1000 x 500 picture whose spot is centred on (500, 250) and 100 pixels wide.
    const Case cases[] = {
        {"stretched", {500, 500}, false, {250 - 250, 250 - 250, 0}, 40, nullptr},
        {"by width",
         {500, 500},
         true,
         {250 - 250, 250 - 250, 0},
         40,
         "The image is constrained by its width."},
        {"by height",
         {1000, 250},
         true,
         {500 - 500, 125 - 125, 0},
         40,
         "The image is constrained by its height."},
        {"wide stretch", {2000, 500}, false, {1000 - 1000, 250 - 250, 0}, 160, nullptr},
    };
    HintPicture hint(1000, 500, kClearRed);
    hint.Fill(450, 550, 200, 300, kRed);
    const engine::SpritePtr sprite = hint.Sprite();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects the "enough different spot" message, so one left over from the case
        // before would satisfy the check wrongly.
        engine::Log::ClearCapture();
        // The image is moved off its parent's origin, which shows that the markers come back in
        // the parent's space, depth included.
        const auto markers = Generate(&ShowHint(sprite, c.rectangle, c.preserveAspect, {7, -3, 2}));
        ASSERT_TRUE(markers);
        ASSERT_EQ(markers->size(), 1u);
        EXPECT_EQ(markers->front().localPos, c.expected + engine::Vector3(7, -3, 2));
        EXPECT_FLOAT_EQ(markers->front().radius, c.radius);
        if (c.logged) {
            EXPECT_TRUE(engine::Log::Contains(c.logged));
        }
        EXPECT_TRUE(engine::Log::Contains("Image doesn't have enough different spot to generate"));
    }
}

TEST_F(GeneratorTest, ColourCountsOtherThanFiveAreLoggedAndOnlyGroupsZeroToFourAreSearched) {
    // Three colour groups, clear red, green and blue, but only the last two have visible pixels,
    // so two markers come back.
    HintPicture few(100, 50, kClearRed);
    few.Fill(10, 20, 10, 20, kGreen).Fill(40, 50, 10, 20, kBlue);
    const auto three = Generate(&ShowHint(few.Sprite(), {100, 50}));
    ASSERT_TRUE(three);
    EXPECT_EQ(three->size(), 2u) << "the clear red group has no visible pixel";
    EXPECT_TRUE(engine::Log::Contains("Image doesn't have enough different spot to generate"));

    // Clear pixels of a colour of their own make six groups; the sixth (purple, met last) is not searched.
    engine::Log::ClearCapture();
    // Clear black is met first and takes group 0, which moves red to 1, green to 2, blue to 3,
    // yellow to 4 and purple to 5. The search from 4 down to 0 then yields yellow, blue, green and
    // red, and nothing for the clear group.
    HintPicture many(100, 50, Color32{0, 0, 0, 0});
    many.Fill(5, 10, 5, 10, kRed).Fill(20, 25, 10, 15, kGreen).Fill(35, 40, 15, 20, kBlue);
    many.Fill(50, 55, 20, 25, kYellow).Fill(65, 70, 25, 30, kPurple);
    const auto five = Generate(&ShowHint(many.Sprite(), {100, 50}));
    ASSERT_TRUE(five);
    ASSERT_EQ(five->size(), 4u);
    EXPECT_TRUE(engine::Log::Contains("Image has different more than 5"));
    // Purple covers columns 65 to 70, so 67.5 less half the picture's width is where its circle
    // would be.
    for (const MarkerInfo& m : *five) EXPECT_NE(m.localPos.x, 67.5f - 50);
    EXPECT_EQ(five->back().localPos.x, 7.5f - 50) << "red, group 1, comes last";
}

TEST_F(GeneratorTest, ClearPixelsNeverWidenASpot) {
    HintPicture hint(100, 50, kClearRed);
    // The two extra pixels have the green spot's colour but are clear. Were they counted, the spot
    // would run from column 2 to 97 and its radius would be 76; the visible columns 40 to 60 give
    // 16.
    hint.Fill(40, 60, 10, 30, kGreen).Set(2, 20, Color32{42, 157, 92, 0}).Set(97, 5, Color32{42, 157, 92, 0});
    const auto markers = Generate(&ShowHint(hint.Sprite(), {100, 50}));
    ASSERT_TRUE(markers);
    ASSERT_EQ(markers->size(), 1u);
    EXPECT_EQ(markers->front().localPos, (engine::Vector3{0, -5, 0}));
    EXPECT_FLOAT_EQ(markers->front().radius, 16);
}

TEST_F(GeneratorTest, ASpotWhoseExtremeColumnsHoldOnePixelGetsItsCircleInTheMiddle) {
    // A diamond: its leftmost (x 20) and rightmost (x 40) columns hold one pixel each, at row 25.
    HintPicture hint(100, 50, kClearRed);
    // Each step draws a rectangle one column narrower on either side and one row taller at both
    // ends. At d 0 it is row 25 from column 20 to 40, and at d 10 it is column 30 from row 15 to
    // 35.
    for (int d = 0; d <= 10; ++d) hint.Fill(20 + d, 40 - d, 25 - d, 25 + d, kGreen);
    const auto markers = Generate(&ShowHint(hint.Sprite(), {100, 50}));
    ASSERT_TRUE(markers);
    ASSERT_EQ(markers->size(), 1u);
    EXPECT_EQ(markers->front().localPos, (engine::Vector3{30 - 50, 25 - 25, 0}));
    EXPECT_FLOAT_EQ(markers->front().radius, 16);
    EXPECT_FALSE(engine::Log::Contains("xSmallest count must be greater than 0"));
}

TEST_F(GeneratorTest, ThePartWaitsComeFirstAndAnImageWithoutPictureGivesNoMarkers) {
    HintPicture hint(40, 20, kClearRed);
    hint.Fill(5, 10, 5, 10, kGreen);
    engine::Image& image = ShowHint(hint.Sprite(), {40, 20});
    bool called = false;
    generator.StartCoroutine(generator.PreparePixelsAndStartChecking(
        engine::RefTo(&image), [&](const std::vector<MarkerInfo>&) { called = true; }));
    // The two runs bracket the wait before the work: nothing may be logged or returned after 0.95
    // seconds, and everything must be done by 1.15.
    runner.RunFor(0.95f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(engine::Log::Contains("Start"));
    runner.RunFor(0.2f);
    EXPECT_TRUE(called);
    EXPECT_TRUE(engine::Log::Contains("Start"));
    EXPECT_TRUE(engine::Log::Contains("End"));

    // The callback still comes when there is no picture, with an empty list, so a caller waiting
    // for it is not left hanging.
    const auto none = Generate(&ShowHint(nullptr, {40, 20}));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_TRUE(
        engine::Log::Contains("The hint image has no picture to read, so no marker can be generated."));
}

TEST_F(GeneratorTest, TheHarnessShowsTheCirclesUnderItsOwnObjectWhenItsSceneStarts) {
    HintPicture hint(100, 50, kClearRed);
    hint.Fill(10, 20, 10, 20, kGreen).Fill(60, 80, 20, 30, kBlue);
    engine::Image& image = ShowHint(hint.Sprite(), {100, 50});
    engine::GameObject& origin = engine.CreateObject("Marker");
    origin.AddComponent<engine::RectTransform>();
    engine::GameObject& harness = engine.CreateObject("Harness");
    harness.AddComponent<engine::RectTransform>();
    {
        engine::ConstructionScope scope(engine);
        harness.AddComponent<VTLTestTextureCheck>();
        auto& controller = harness.AddComponent<VTLTestTextureController>();
        controller.markerOrigin = origin.ref();
        controller.imageHint = engine::RefTo(&image);
    }
    // Nothing here starts the generation directly: stepping the engine has to bring the controller
    // to start it and to report the end.
    EXPECT_TRUE(runner.RunUntil([] { return engine::Log::Contains("Finished!"); }, 120));
    EXPECT_TRUE(engine::Log::Contains("Waiting..."));
    // Green and blue give a circle each. The clear red background is a third group but has nothing
    // visible to mark.
    ASSERT_EQ(harness.childCount(), 2u);
    // Blue lies higher than green, so it is met later, gets the higher group number and is handled
    // first.
    const engine::GameObject& blue = *harness.GetChild(0);
    EXPECT_EQ(blue.transform().localPosition(), (engine::Vector3{70 - 50, 25 - 25, 0}));
    // Columns 60 to 80 give width 20 and radius 16, and the circle's rectangle is twice the radius
    // on each side.
    EXPECT_EQ(blue.GetComponent<engine::RectTransform>()->size(), (engine::Vector2{32, 32}));
}

}  // namespace
