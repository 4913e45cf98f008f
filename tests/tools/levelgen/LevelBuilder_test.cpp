// Building a level is deterministic, and every level of a run gets a valid, varied set of differences.
#include "tools/levelgen/LevelBuilder.h"

#include <set>

#include <gtest/gtest.h>

#include "tools/levelgen/ContentWriter.h"
#include "tools/levelgen/Differences.h"

namespace levelgen {
namespace {

TEST(LevelgenBuild, TheSameSeedGivesTheSameBytes) {
    BuiltLevel first, second;
    std::string error;
    ASSERT_TRUE(BuildLevel(PlanLevel(7, 12), first, error)) << error;
    ASSERT_TRUE(BuildLevel(PlanLevel(7, 12), second, error)) << error;
    const LevelFiles a = EncodeLevel(first), b = EncodeLevel(second);
    EXPECT_EQ(a.topPng, b.topPng);
    EXPECT_EQ(a.bottomPng, b.bottomPng);
    EXPECT_EQ(a.hintPng, b.hintPng);
    EXPECT_EQ(a.thumbnailPng, b.thumbnailPng);
    EXPECT_EQ(first.areas, second.areas);
}

TEST(LevelgenBuild, DifferentSeedsGiveDifferentPictures) {
    BuiltLevel first, second;
    std::string error;
    ASSERT_TRUE(BuildLevel(PlanLevel(7, 3), first, error)) << error;
    ASSERT_TRUE(BuildLevel(PlanLevel(8, 3), second, error)) << error;
    EXPECT_NE(first.top.pixels, second.top.pixels);
}

TEST(LevelgenBuild, PlansNameLevelsAndCycleThroughAllThemes) {
    std::set<Theme> themes;
    for (int level = 1; level <= static_cast<int>(Theme::Count); ++level)
        themes.insert(PlanLevel(1, level).theme);
    EXPECT_EQ(themes.size(), static_cast<size_t>(Theme::Count));
    EXPECT_EQ(PlanLevel(1, 7).imgName, "spot007");
    EXPECT_EQ(PlanLevel(1, 123).imgName, "spot123");
}

TEST(LevelgenBuild, ABottomSceneDiffersOnlyByItsFiveChanges) {
    Rng r(42);
    const Scene top = ComposeScene(Theme::Farm, r);
    const auto candidates = FindCandidates(top, r);
    const auto picks = PickFive(candidates, r, {});
    ASSERT_TRUE(picks.has_value());
    std::set<Change> kinds;
    for (const Difference& d : *picks) kinds.insert(d.change);
    // Picks rotate through the kinds of change before repeating one.
    EXPECT_GE(kinds.size(), 4u);
    const Scene bottom = ApplyDifferences(top, *picks);
    size_t untouched = 0;
    for (const Item& item : top.items) {
        const bool changed =
            std::any_of(picks->begin(), picks->end(), [&](const Difference& d) { return d.seq == item.seq; });
        if (changed) continue;
        const bool kept = std::any_of(bottom.items.begin(), bottom.items.end(), [&](const Item& b) {
            return b.seq == item.seq && b.x == item.x && b.scale == item.scale && b.main == item.main;
        });
        untouched += kept ? 1 : 0;
        EXPECT_TRUE(kept) << "item " << item.seq;
    }
    EXPECT_GT(untouched, 20u);
}

}  // namespace
}  // namespace levelgen
