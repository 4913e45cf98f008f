// The device-fit and debug helpers: aspect ratios, curves, stored dates, the long-screen fix and
// the frame-rate readouts.
#include <chrono>
#include <limits>

#include <gtest/gtest.h>

#include "ServicesTestBed.h"
#include "core/AspectRatio.h"
#include "core/FPSDisplay.h"
#include "core/ShowFrameRateScript.h"
#include "core/VTLDateUtils.h"
#include "core/VTLGameExtension.h"
#include "core/VTLImageParentSizeBaseOnDevice.h"
#include "core/VTLIphoneXUIFix.h"
#include "core/VTLVector3Extension.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using servicestest::ServicesTestBed;

// Both sides are divided by their greatest common divisor: 1440 and 3120 share 240, which leaves
// 6:13, and 2560 and 1080 share 40, which leaves 64:27. A zero width is accepted: 0 and 720 share
// 720, which leaves 0:1.
TEST(AspectRatio, FindsTheSmallestWholeRatio) {
    const std::vector<std::tuple<int, int, Vector2>> cases{
        {1920, 1080, {16, 9}}, {1080, 1920, {9, 16}}, {1280, 1024, {5, 4}},  {2560, 1080, {64, 27}},
        {1000, 1000, {1, 1}},  {0, 720, {0, 1}},      {1440, 3120, {6, 13}},
    };
    for (const auto& [x, y, expected] : cases) {
        // The whole-number and the vector overload have to agree on every case.
        EXPECT_EQ(AspectRatio::GetAspectRatio(x, y), expected) << x << "x" << y;
        EXPECT_EQ(AspectRatio::GetAspectRatio(Vector2{static_cast<float>(x), static_cast<float>(y)}),
                  expected);
    }
}

TEST(AspectRatio, AZeroHeightOrANanRatioGivesNothingWithAnErrorAndDebugLogsTheRatio) {
    engine::Log::SetEcho(false);
    engine::Log::ClearCapture();
    // A zero height is answered with a zero vector and an error in the log, not with a division.
    EXPECT_EQ(AspectRatio::GetAspectRatio(1920, 0), (Vector2{0, 0}));
    EXPECT_EQ(engine::Log::Captured().at(0).level, engine::LogLevel::Error);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Infinity divided by infinity is NaN as well, so both pairs arrive at a NaN ratio by
    // different ways.
    for (const Vector2 sides : {Vector2{nan, 1080}, Vector2{infinity, infinity}}) {
        // Cleared for each pair, so that the single message counted below belongs to this pair
        // alone.
        engine::Log::ClearCapture();
        EXPECT_EQ(AspectRatio::GetAspectRatio(sides), (Vector2{0, 0}));
        ASSERT_EQ(engine::Log::Captured().size(), 1u);
        EXPECT_EQ(engine::Log::Captured()[0].level, engine::LogLevel::Error);
    }
    engine::Log::ClearCapture();
    // The third argument asks for the ratio to be logged; the captured message is the only trace
    // of it that is checked.
    AspectRatio::GetAspectRatio(1920, 1080, true);
    ASSERT_EQ(engine::Log::Captured().size(), 1u);
    // A search from the back that may only match at position 0 is a test for the beginning of the
    // text. The message is checked in two pieces, which leaves open how the 16 is written between
    // them.
    EXPECT_EQ(engine::Log::Captured()[0].text.rfind("Aspect ratio is 16", 0), 0u);
    EXPECT_NE(engine::Log::Captured()[0].text.find(":9 (Resolution: 1920x1080)"), std::string::npos);
}

// The x and y of a curve point come out of trigonometry and get a tolerance; z is not bent and is
// compared as an equal float.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST(VTLVector3Extension, CurvesBendOffTheLineAndDegenerateCasesShrink) {
    struct Case {
        Vector3 start, end;
        float percent, angle;
        std::vector<Vector3> expected;
    };
    // The middle point lies at percent of the line's length from the start, turned by angle. For
    // the line of length 2, a percent of 0.5 gives an arm of 1, which 90 degrees turns to (0, 1).
    // The line to (-1, -1) is about 1.414 long, so its arm of about 0.707 ends at (-0.5, -0.5).
    // Points take the z of the end, never that of the start.
    const std::vector<Case> cases{
        // Same x-y place: start twice, all at the end's z.
        {{2, 3, 1}, {2, 3, 9}, 0.5f, 30, {{2, 3, 9}, {2, 3, 9}, {2, 3, 9}}},
        // Arm 0.01 or shorter: only the ends.
        {{0, 0, 0}, {1, 0, 4}, 0.01f, 45, {{0, 0, 4}, {1, 0, 4}}},
        // Rightwards, bent 90 degrees: straight up from the start.
        {{0, 0, 0}, {2, 0, 5}, 0.5f, 90, {{0, 0, 5}, {0, 1, 5}, {2, 0, 5}}},
        // Leftwards and up: the angle comes from acos of the x step.
        {{0, 0, 0}, {-1, 1, 0}, 0.5f, 0, {{0, 0, 0}, {-0.5f, 0.5f, 0}, {-1, 1, 0}}},
        // Leftwards and down: the mirrored angle turned half a circle.
        {{0, 0, 0}, {-1, -1, 0}, 0.5f, 0, {{0, 0, 0}, {-0.5f, -0.5f, 0}, {-1, -1, 0}}},
    };
    for (const Case& c : cases) {
        const std::vector<Vector3> points =
            VTLVector3Extension::GetCurveFromTwoPoint(c.start, c.end, c.percent, c.angle);
        // Ends the test on a wrong count, since the loop below uses one index for both lists.
        ASSERT_EQ(points.size(), c.expected.size());
        for (size_t i = 0; i < points.size(); ++i) ExpectNear(points[i], c.expected[i]);
    }
    EXPECT_FLOAT_EQ(VTLVector3Extension::DegreeToRadian(180), 3.14159265f);
    EXPECT_FLOAT_EQ(VTLVector3Extension::RadianToDegree(3.14159265358979), 180);
}

TEST(VTLDateUtils, DurationsCountFromTheStoredMoment) {
    ServicesTestBed bed;
    using namespace std::chrono;
    // Writes a moment the way the helpers read it back: as the decimal text of its binary form. A
    // negative ago puts the moment in the future.
    const auto store = [&bed](const std::string& key, system_clock::duration ago) {
        bed.preferences().SetString(key, std::to_string(VTLDateUtils::ToBinary(system_clock::now() - ago)));
    };
    // The minutes are those left over after the whole hours, so 2 h 5 min 20 s gives 5 and not
    // 125. The extra 20 seconds leave 40 more before a slow run would read 6.
    store("two-hours-five", hours(2) + minutes(5) + seconds(20));
    // 3 * 24 + 7 = 79 hours, of which the 7 left over do not count as a day.
    store("three-days", hours(24 * 3 + 7));
    // 65 min 10 s ahead is -1 h 5 min 10 s, whose minutes part is -5. The moment draws nearer
    // while the test runs; the 10 seconds keep the result from slipping to -4.
    store("future", -(minutes(65) + seconds(10)));
    EXPECT_EQ(VTLDateUtils::GetDurationInMinutesForKey("two-hours-five"), 5);
    EXPECT_EQ(VTLDateUtils::GetDurationInDaysForKey("two-hours-five"), 0);
    EXPECT_EQ(VTLDateUtils::GetDurationInDaysForKey("three-days"), 3);
    EXPECT_EQ(VTLDateUtils::GetDurationInMinutesForKey("future"), -5);
    // A key that was never stored reads as no time passed, so callers who must tell the two apart
    // have to ask IsTheKeyExists.
    EXPECT_EQ(VTLDateUtils::GetDurationInMinutesForKey("absent"), 0);
    EXPECT_FALSE(VTLDateUtils::IsTheKeyExists("absent"));

    VTLDateUtils::SaveCurrentDateWithKey("now");
    EXPECT_TRUE(VTLDateUtils::IsTheKeyExists("now"));
    // The clock moves on between saving and reading, so the two moments may lie just under two
    // seconds apart, in either direction.
    EXPECT_LT(abs(duration_cast<seconds>(VTLDateUtils::GetDateWithKey("now") - system_clock::now()).count()),
              2);
    // One text has a letter after its digits; the other two are numbers at the very ends of the
    // signed 64-bit range, which parse but give no usable date. Each has to read as 0 and leave a
    // message that names its key.
    for (const char* garbled : {"12x", "9223372036854775807", "-9223372036854775807"}) {
        engine::Log::ClearCapture();
        bed.preferences().SetString("garbled", garbled);
        EXPECT_EQ(VTLDateUtils::GetDurationInDaysForKey("garbled"), 0) << garbled;
        EXPECT_EQ(VTLDateUtils::GetDurationInMinutesForKey("garbled"), 0) << garbled;
        EXPECT_TRUE(engine::Log::Contains("garbled")) << garbled;
    }
}

TEST(VTLGameExtension, SetActiveOpOnlyChangesADifferentState) {
    ServicesTestBed bed;
    // Counts the switch-offs that reach the component, so a second one for the repeated call would
    // show as 2.
    struct Counter : engine::Component {
        int disables = 0;
        void OnDisable() override { ++disables; }
    };
    engine::GameObject& object = bed.engine.CreateObject("Panel");
    auto& counter = object.AddComponent<Counter>();
    VTLGameExtension::SetActiveOp(object, true);
    VTLGameExtension::SetActiveOp(object, false);
    VTLGameExtension::SetActiveOp(object, false);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(counter.disables, 1);
    // Only z is set here; the next call passes it back in while it sets x and y, which gives (1,
    // 2, 4).
    VTLGameExtension::SetPositionZ(object, 4);
    VTLGameExtension::SetPosition(object, 1, 2, VTLGameExtension::GetPosition(object).z);
    EXPECT_EQ(VTLGameExtension::GetPosition(object), (Vector3{1, 2, 4}));
}

TEST(VTLGameExtension, SetEnableOpOnlyChangesADifferentStateAndPositionsRoundTrip) {
    ServicesTestBed bed;
    engine::GameObject& canvas = engine::CreateCanvas(bed.engine);
    engine::RectTransform& rect = engine::CreateUiObject(canvas, "Label", {100, 40});
    // A real Text, since SetEnableOp is called on a widget. The override passes the call on, so
    // that the base class still does its own work when it is disabled.
    struct Counter : engine::Text {
        int disables = 0;
        void OnDisable() override {
            ++disables;
            engine::Text::OnDisable();
        }
    };
    auto& text = rect.gameObject().AddComponent<Counter>();
    VTLGameExtension::SetEnableOp(text, true);
    VTLGameExtension::SetEnableOp(text, false);
    VTLGameExtension::SetEnableOp(text, false);
    EXPECT_FALSE(text.enabled());
    EXPECT_EQ(text.disables, 1);

    // For a rect transform the position is the two-dimensional anchored one, and it has to come
    // back exactly.
    VTLGameExtension::SetPosition(rect, 3, 4);
    EXPECT_EQ(VTLGameExtension::GetPosition(rect), (Vector2{3, 4}));
    VTLGameExtension::SetPosition(rect, Vector2{-5, 6});
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{-5, 6}));
    // For the game object the same name sets a position in three dimensions, which is compared
    // within a tolerance.
    VTLGameExtension::SetPosition(rect.gameObject(), Vector3{7, 8, 9});
    const Vector3 world = VTLGameExtension::GetPosition(rect.gameObject());
    EXPECT_NEAR(world.x, 7, 1e-4f);
    EXPECT_NEAR(world.y, 8, 1e-4f);
    EXPECT_NEAR(world.z, 9, 1e-4f);
}

TEST(VTLGameExtension, ParticleColourAndLoopingReachTheParticlesEmittedAfterwards) {
    ServicesTestBed bed;
    engine::GameObject& canvas = engine::CreateCanvas(bed.engine);
    const std::vector<std::tuple<engine::Color, bool>> cases{{{1, 0, 0, 1}, false}, {{0, 1, 0, 0.5f}, true}};
    for (const auto& [color, isLoop] : cases) {
        auto& p =
            engine::CreateUiObject(canvas, "Effect").gameObject().AddComponent<engine::ParticleSystem>();
        // The 60 steps below last about a second, twice this duration. An effect that does not
        // loop has therefore stopped by then, while a looping one still plays.
        p.duration = 0.5f;
        // Colour and looping are set before the first step, so the particles checked below are
        // emitted afterwards.
        VTLGameExtension::SetParticleColor(p, color);
        VTLGameExtension::SetParticleLoop(p, isLoop);
        bed.Step(60);
        EXPECT_EQ(p.isPlaying(), isLoop) << isLoop;
        // A stopped effect still holds particles it emitted earlier. Without any, the colour loop
        // below would pass without checking a thing.
        ASSERT_GT(p.particleCount(), 0);
        for (const auto& particle : p.particles()) EXPECT_EQ(particle.color, color) << isLoop;
    }
}

TEST(VTLIphoneXUIFix, NeverAnIphoneXItsFixMovesNothingAndOnlyScreensNarrowerThanAbout055MovePanels) {
    EXPECT_FALSE(VTLIphoneXUIFix::IsiPhoneX());
    // The measure is width over height, rounded to two decimals, and panels move at 0.55 or less:
    // 600 / 800 = 0.75 stays put, while 540 / 1080 = 0.5 moves.
    const std::vector<std::tuple<int, int, bool>> cases{
        {540, 960, false},  // 0.5625 rounds to 0.56, just above the 0.55 threshold
        {1080, 1920, false}, {600, 800, false}, {540, 990, true},  // 0.545... rounds to 0.55
        {540, 1080, true},                                         // 1:2
    };
    for (const auto& [width, height, moves] : cases) {
        // A new bed for each size, so that neither the moved panel nor the resized screen carries
        // over.
        ServicesTestBed bed;
        bed.app.ResizeOffscreen(width, height);
        engine::GameObject& canvas = engine::CreateCanvas(bed.engine);
        engine::RectTransform& panel = engine::CreateUiObject(canvas, "Panel");
        bed.Step();
        // Called before its start, which takes the component away.
        auto& fix = bed.engine.CreateObject("Fix").AddComponent<VTLIphoneXUIFix>();
        fix.panels = {engine::RefTo(&panel)};
        fix.anchorPosition = {{0, -80}};
        const Vector2 before = panel.anchoredPosition();
        fix.FixUIOnIphoneX();
        EXPECT_EQ(panel.anchoredPosition(), before) << "the iPhone X fix moves nothing";
        fix.FixAndroidLong();
        // One comparison covers both directions: the panel has to reach (0, -80) when the case
        // says it moves, and must not be there when it does not.
        EXPECT_EQ(panel.anchoredPosition() == (Vector2{0, -80}), moves) << width << "x" << height;
        bed.Step();
        // The component is gone after this step, so the reference taken above must not be used any
        // more; the object is asked instead.
        EXPECT_EQ(bed.engine.Find("Fix")->GetComponent<VTLIphoneXUIFix>(), nullptr);
    }
}

TEST(VTLImageParentSizeBaseOnDevice, TakesHalfTheContainerLessTheSpacingAtItsWidth) {
    ServicesTestBed bed;
    engine::GameObject& canvas = engine::CreateCanvas(bed.engine);
    engine::RectTransform& container = engine::CreateUiObject(canvas, "Pictures", {1000, 1500});
    container.gameObject().AddComponent<engine::VerticalLayoutGroup>().spacing = 40;
    // Stands in for the picture layout's Scale component, which shares the container's object.
    struct ScaleStandIn : engine::Component {};
    auto& scale = container.gameObject().AddComponent<ScaleStandIn>();
    // Starts at a size far from the expected one, so that an untouched rect cannot pass.
    engine::RectTransform& parent = engine::CreateUiObject(container.gameObject(), "Top", {10, 10});
    auto& sizer = parent.gameObject().AddComponent<VTLImageParentSizeBaseOnDevice>();
    bed.Step();
    sizer.scaleController = engine::RefTo<engine::Component>(&scale);
    sizer.CheckAndChangeSizeBaseOnDevice();
    // The width is the container's 1000; the height is (1500 - 40) / 2 = 730, which leaves room
    // for two pictures and the spacing between them.
    EXPECT_EQ(parent.size(), (Vector2{1000, 730}));
}

TEST(FrameRateReadouts, TheLabelAndTheTextShowTheMeasuredRate) {
    // A sixtieth of a second is 16.67 ms, shown as 16.7; the rate is its inverse, so 0.05 s reads
    // as 20 fps.
    EXPECT_EQ(FPSDisplay::FormatLabel(1.0f / 60), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::FormatLabel(0.05f), "50.0 ms (20 fps)");

    ServicesTestBed bed;
    engine::GameObject& canvas = engine::CreateCanvas(bed.engine);
    engine::RectTransform& rect = engine::CreateUiObject(canvas, "FrameRate");
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    auto& script = rect.gameObject().AddComponent<ShowFrameRateScript>();
    auto& display = canvas.AddComponent<FPSDisplay>();
    // Runs a little over a second of frames before the readouts are checked. The text shows a
    // whole rate, while the display's deltaTime only has to come within a millisecond of 1/60.
    bed.RunFor(1.1f);
    EXPECT_EQ(text.text(), "60 fps");
    EXPECT_EQ(script.FramesPerSec, 60);
    EXPECT_NEAR(display.deltaTime, 1.0f / 60, 1e-3f);
}

}  // namespace
