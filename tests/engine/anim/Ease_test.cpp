/*
 * Pins down the easing functions by value: exact ends and clamping for the curves in one table, a
 * few known points and overshoots, then the parsing of names. The table drives only the first
 * test; the others name their curves directly.
 */
#include "engine/anim/Ease.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A curve added to Ease must be added here too, or its ends go untested.
constexpr Ease kAll[] = {
    Ease::Linear,       Ease::InQuad,   Ease::OutQuad,   Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,
    Ease::InOutCubic,   Ease::InSine,   Ease::OutSine,   Ease::InOutSine,   Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InBack,   Ease::OutBack,   Ease::InOutBack,   Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndStaysContinuousNearItsEnds) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The ends are compared exactly, so that an eased move can land on its target without a
        // leftover. Inputs outside 0 to 1 are clamped.
        EXPECT_EQ(EaseValue(ease, 0), 0);
        EXPECT_EQ(EaseValue(ease, 1), 1);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1);
        EXPECT_NEAR(EaseValue(ease, 0.001f), 0, 0.02f);
        EXPECT_NEAR(EaseValue(ease, 0.999f), 1, 0.02f);
    }
}

TEST(Ease, CurvesHaveTheirShapes) {
    EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(EaseValue(Ease::OutSine, 0.5f), 0.7071f, 1e-4f);
    // The first bounce is the parabola (2.75 t)^2, which touches 1 at t = 1 / 2.75.
    EXPECT_NEAR(EaseValue(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5f);
    float highest = 0;
    for (int i = 1; i < 100; ++i) highest = std::max(highest, EaseValue(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(highest, 1.05f) << "the elastic curve overshoots and swings back";
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0) << "back curves start by pulling away";
}

TEST(Ease, NamesAreReadWithOrWithoutThePrefixInAnyCase) {
    EXPECT_EQ(EaseFromName("linear"), Ease::Linear);
    EXPECT_EQ(EaseFromName("easeOutQuad"), Ease::OutQuad);
    EXPECT_EQ(EaseFromName("EASEINOUTSINE"), Ease::InOutSine);
    EXPECT_EQ(EaseFromName("OutBounce"), Ease::OutBounce);
    EXPECT_EQ(EaseFromName("easeOutElastic"), Ease::OutElastic);
    // Unknown and empty names give no value, which leaves the choice of a fallback to the caller.
    EXPECT_EQ(EaseFromName("spring"), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
}

}  // namespace
