// The five differences of a level: which changes an item can take, picking five that are fair and apart,
// and making the bottom copy's scene from the top one.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/levelgen/Item.h"
#include "tools/levelgen/PixelBox.h"
#include "tools/levelgen/Rng.h"
#include "tools/levelgen/Scene.h"

namespace levelgen {

enum class Change { Gone, Added, Recoloured, Resized, Reshaped, Moved, Mirrored, Count };

struct Difference {
    int id = 0;
    Change change = Change::Gone;
    // The changed item: its seq in the top copy, or the new seq of an added item.
    int seq = -1;
    std::optional<Item> before;
    std::optional<Item> after;
    std::string what;
    // Every pixel the change can touch.
    PixelBox region;
};

// Every change the scene's items and zones allow that stays inside the picture and in plain view.
std::vector<Difference> FindCandidates(const Scene& top, Rng& r);

// Five candidates of varied kinds, with areas and tap spots well apart; none when no such set exists.
std::optional<std::vector<Difference>> PickFive(const std::vector<Difference>& candidates, Rng& r,
                                                const std::set<int>& banned);

Scene ApplyDifferences(const Scene& top, const std::vector<Difference>& differences);

}  // namespace levelgen
