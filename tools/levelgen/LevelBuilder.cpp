// Level building: compose, pick five differences, render both copies, measure and check; a refused pick is
// replaced and, failing that, the scene is composed again from the next seed.
#include "tools/levelgen/LevelBuilder.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "tools/levelgen/Differences.h"
#include "tools/levelgen/LevelCheck.h"
#include "tools/levelgen/Scene.h"

namespace levelgen {

namespace {

// Plans a level from the seed and its number, then searches for a scene whose two rendered copies
// pass CheckLevel. PlanLevel fixes the theme, names and a per-level seed; BuildLevel composes from
// that seed, renders the top copy once per scene and tries sets of five differences against it. A
// failure tied to one difference bans it and picks again, while any other failure moves on to the
// next scene.
constexpr int kSceneAttempts = 8;
constexpr int kPickRounds = 16;
constexpr int kAreaPadding = 6;

// The credit lines of the pictures, by theme.
const char* SourceFor(Theme theme) {
    switch (theme) {
        case Theme::Countryside:
        case Theme::Farm:
        case Theme::Forest:
            return "quillfern-studio";
        case Theme::CityStreet:
        case Theme::Harbour:
        case Theme::Kitchen:
            return "tinlantern-art";
        case Theme::Snow:
        case Theme::Desert:
        case Theme::Beach:
            return "mossgate-drawings";
        default:
            return "brightpebble-works";
    }
}

// Themes come in shuffled rounds so that neighbouring levels look different.
Theme ThemeFor(uint64_t seed, int level) {
    const int count = static_cast<int>(Theme::Count);
    // Levels count from 1. If there were ten themes, levels 1 to 10 would form round 0 and level
    // 11 would be index 0 of round 1. A level below 1 could give a negative index.
    const int round = (level - 1) / count;
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
    // Seeded by round and not by level, so all levels of a round see the same order and each theme
    // comes up once in it.
    Rng r(MixSeed(seed, 0x7e7e, static_cast<uint64_t>(round)));
    r.Shuffle(order);
    return static_cast<Theme>(order[static_cast<size_t>((level - 1) % count)]);
}

std::vector<PixelBox> MeasureAreas(const Image& top, const Image& bottom,
                                   const std::vector<Difference>& diffs) {
    std::vector<PixelBox> areas;
    for (const Difference& d : diffs) {
        const PixelBox changed = ChangedBox(top, bottom, d.region);
        if (changed.empty()) {
            // Keeps a place for a difference that changed no pixels, so that areas and picks share
            // their indices; CheckGeometry then reports it by that index.
            areas.push_back({});
            continue;
        }
        PixelBox a = changed.Expanded(kAreaPadding);
        // Padding can cross the picture's edge, and CheckGeometry refuses an area that does.
        a = {std::max(a.x0, 0), std::max(a.y0, 0), std::min(a.x1, top.width), std::min(a.y1, top.height)};
        areas.push_back(a);
    }
    return areas;
}

}  // namespace

LevelPlan PlanLevel(uint64_t seed, int level) {
    LevelPlan plan;
    plan.level = level;
    plan.theme = ThemeFor(seed, level);
    char name[16];
    std::snprintf(name, sizeof name, "spot%03d", level);
    plan.imgName = name;
    plan.imgSource = SourceFor(plan.theme);
    plan.seed = MixSeed(seed, static_cast<uint64_t>(level));
    return plan;
}

bool BuildLevel(const LevelPlan& plan, BuiltLevel& out, std::string& error) {
    std::string lastReason = "no scene offered five separate differences";
    for (int attempt = 0; attempt < kSceneAttempts; ++attempt) {
        Rng r(MixSeed(plan.seed, static_cast<uint64_t>(attempt), 0x5ce7e));
        const Scene top = ComposeScene(plan.theme, r);
        const std::vector<Difference> candidates = FindCandidates(top, r);
        const Image topImage = Render(top);
        // Starts empty for each scene, because the ids belong to that scene's candidates.
        std::set<int> banned;
        for (int round = 0; round < kPickRounds; ++round) {
            const auto picks = PickFive(candidates, r, banned);
            if (!picks) break;
            Image bottomImage = Render(ApplyDifferences(top, *picks));
            std::vector<PixelBox> areas = MeasureAreas(topImage, bottomImage, *picks);
            const auto problem = CheckLevel(topImage, bottomImage, areas);
            if (!problem) {
                out.plan = plan;
                out.top = topImage;
                out.bottom = std::move(bottomImage);
                out.areas = std::move(areas);
                out.descriptions.clear();
                for (const Difference& d : *picks) out.descriptions.push_back(d.what);
                return true;
            }
            lastReason = problem->reason;
            // A negative index means no single pick is to blame, so there is nothing to ban and
            // the scene is given up.
            if (problem->difference < 0) break;
            banned.insert((*picks)[static_cast<size_t>(problem->difference)].id);
        }
    }
    error = "level " + std::to_string(plan.level) + " (" + ThemeName(plan.theme) + "): " + lastReason;
    return false;
}

}  // namespace levelgen
