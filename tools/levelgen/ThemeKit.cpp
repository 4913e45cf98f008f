// Palettes, factories and placement helpers of the theme composers.
#include "tools/levelgen/ThemeKit.h"

#include <algorithm>
#include <map>

#include "tools/levelgen/ItemArt.h"

namespace levelgen {

namespace palette {
// Supplies colours, item factories and placement passes for putting a scene together. A spawner
// keeps its settings and, given the random source, returns an item with a look and its own scale
// but no position. FillRow and Scatter obtain items through SpawnVaried, measure them at
// perspective scale, test them against the bounds already in the scene and hand accepted ones to
// Place, which adds them. Earlier placements therefore restrict later ones. Palette order matters
// too: Pick chooses by index, so inserting or moving a colour changes what a seed draws.
const std::vector<Rgb> kBright = {Hex(0xe5484d), Hex(0xf39a2b), Hex(0xf5cf3a), Hex(0x5cb85c), Hex(0x3bb3a8),
                                  Hex(0x3f86c8), Hex(0x8a63c7), Hex(0xe86f9a), Hex(0x34477a), Hex(0xf4f1e6)};
// Shares no colour with kTrousers, so a person's shirt and trousers always differ; the dark blue
// of kBright is left out for that.
const std::vector<Rgb> kShirts = {Hex(0xe5484d), Hex(0xf39a2b), Hex(0xf5cf3a), Hex(0x5cb85c), Hex(0x3bb3a8),
                                  Hex(0x3f86c8), Hex(0x8a63c7), Hex(0xe86f9a), Hex(0xf4f1e6)};
const std::vector<Rgb> kTrousers = {Hex(0x34477a), Hex(0x3a3346), Hex(0x6b4326), Hex(0x5f6b7a),
                                    Hex(0x2f5f8f)};
const std::vector<Rgb> kSkins = {Hex(0xf6d3b5), Hex(0xe3ad86), Hex(0xc68642), Hex(0x8d5524), Hex(0xf1c9a5)};
const std::vector<Rgb> kCars = {Hex(0xe5484d), Hex(0x3f86c8), Hex(0xf5cf3a), Hex(0x5cb85c),
                                Hex(0xf39a2b), Hex(0xf4f1e6), Hex(0x8a63c7), Hex(0x3bb3a8)};
const std::vector<Rgb> kWalls = {Hex(0xf4e3c1), Hex(0xf6d0c8), Hex(0xcfe3f5), Hex(0xdcefd2),
                                 Hex(0xfff0a8), Hex(0xf0d2b0), Hex(0xe3d8f5)};
const std::vector<Rgb> kRoofs = {Hex(0xb5523b), Hex(0x7a4a3a), Hex(0x4a5f7a), Hex(0x3e7d5a), Hex(0x9b3f4f)};
const std::vector<Rgb> kGreens = {Hex(0x5fa845), Hex(0x4e9a3c), Hex(0x77b84a), Hex(0x3f8a4a), Hex(0x8cc152)};
const std::vector<Rgb> kFlowers = {Hex(0xe5484d), Hex(0xf5cf3a), Hex(0xe86f9a),
                                   Hex(0x8a63c7), Hex(0xf4f1e6), Hex(0xf39a2b)};
const std::vector<Rgb> kFish = {Hex(0xf39a2b), Hex(0xf5cf3a), Hex(0xe5484d), Hex(0x3bb3a8),
                                Hex(0x8a63c7), Hex(0xe86f9a), Hex(0x5cb85c), Hex(0x3f86c8)};
const std::vector<Rgb> kFur = {Hex(0xf0a04b), Hex(0x8a8f99), Hex(0x3a3346),
                               Hex(0xf4f1e6), Hex(0x9b6a3f), Hex(0xe0c090)};
}  // namespace palette

SkyLook PickSky(Rng& r) {
    // The upper end is exclusive, so the draw is 0, 1 or 2 and the default branch is the third
    // look.
    switch (r.Int(0, 3)) {
        case 0:
            return {Hex(0x4f9fe0), Hex(0x95cdf0), Hex(0xe2f3fb), Hex(0xffd84a)};
        case 1:
            return {Hex(0x6fa8e0), Hex(0xc4dcef), Hex(0xffe8c4), Hex(0xffe066)};
        default:
            return {Hex(0x5b78c0), Hex(0xe6a4a8), Hex(0xffd59e), Hex(0xffb347)};
    }
}

Item Obj(Rng& r, Kind kind, Rgb main, Rgb second, Rgb third) {
    Item it;
    it.kind = kind;
    it.main = main;
    it.second = second;
    it.third = third;
    it.detail = static_cast<uint32_t>(r.Next());
    // The chance is drawn only for kinds that can be mirrored, so changing that trait for a kind
    // shifts every later draw.
    it.mirrored = TraitsOf(kind).mirrorable && r.Chance(0.5);
    it.targetable = true;
    return it;
}

// Takes no random source, so adding a backdrop does not disturb the draws around it. Its layer
// keeps it out of objectBounds, and objects may be placed over it.
Item Backdrop(Kind kind, Rgb main, Rgb second, Rgb third) {
    Item it;
    it.kind = kind;
    it.main = main;
    it.second = second;
    it.third = third;
    it.layer = Layer::Backdrop;
    it.targetable = false;
    return it;
}

Spawner TreeSpawner(double pineChance, bool snowy) {
    return [pineChance, snowy](Rng& r) {
        Item it = Obj(r, Kind::Tree, r.Pick(palette::kGreens), Hex(0x8a5a35), Hex(0xe5484d));
        // The second chance applies only when the first fails: with pineChance 0.5, variant 1
        // comes up 50% of the time, variant 2 15% and variant 0 35%.
        it.variant = r.Chance(pineChance) ? 1 : (r.Chance(0.3) ? 2 : 0);
        if (snowy) {
            // Overrides the variant and colour already drawn; those draws are still used up.
            it.variant = 1;
            it.main = Hex(0x3f7f5a);
            it.parts = 2;
        } else {
            it.parts = r.Chance(0.35) ? 1 : 0;
        }
        it.scale = r.Range(0.9, 1.15);
        return it;
    };
}

Spawner PersonSpawner(bool winter) {
    return [winter](Rng& r) {
        const Rgb skin = r.Pick(palette::kSkins);
        const Rgb trousers = r.Pick(palette::kTrousers);
        const Rgb shirt = r.Pick(palette::kShirts);
        Item it = Obj(r, Kind::Person, shirt, trousers, skin);
        it.variant = r.Int(0, 3);
        // Winter changes the odds but not the number of draws.
        const bool cap = r.Chance(winter ? 0.7 : 0.3);
        const bool balloon = r.Chance(0.25);
        // Bit 0 is the cap and bit 1 the balloon, so a person with both has parts 3.
        it.parts = (cap ? 1u : 0u) | (balloon ? 2u : 0u);
        it.scale = r.Range(0.92, 1.08);
        return it;
    };
}

Spawner FlowersSpawner() {
    return [](Rng& r) {
        Item it = Obj(r, Kind::Flowers, r.Pick(palette::kFlowers));
        it.scale = r.Range(0.9, 1.2);
        return it;
    };
}

Spawner BushSpawner() {
    return [](Rng& r) {
        const Rgb flowers = r.Pick(palette::kFlowers);
        const Rgb leaves = r.Pick(palette::kGreens);
        Item it = Obj(r, Kind::Bush, leaves, flowers);
        it.parts = r.Chance(0.5) ? 1 : 0;
        it.scale = r.Range(0.85, 1.15);
        return it;
    };
}

Spawner RockSpawner(Rgb stone) {
    return [stone](Rng& r) {
        Item it = Obj(r, Kind::Rock, Mix(stone, Hex(0x9b8a7a), r.Range(0, 0.3)));
        it.variant = r.Int(0, 3);
        it.scale = r.Range(0.8, 1.2);
        return it;
    };
}

Spawner CloudSpawner() {
    return [](Rng& r) {
        Item it = Obj(r, Kind::Cloud, Hex(0xffffff));
        it.variant = r.Int(0, 2);
        it.scale = r.Range(0.8, 1.25);
        return it;
    };
}

Spawner KindSpawner(Kind kind, const std::vector<Rgb>& mains, const std::vector<Rgb>& seconds,
                    double partChance, double scaleLo, double scaleHi) {
    // Captures by value, so the spawner holds its own copies of the colour lists and may outlive
    // the arguments.
    return [=](Rng& r) {
        // An empty list means black and uses no draw.
        const Rgb second = seconds.empty() ? Rgb{} : r.Pick(seconds);
        const Rgb third = r.Pick(palette::kBright);
        const Rgb main = r.Pick(mains);
        Item it = Obj(r, kind, main, second, third);
        const KindTraits& t = TraitsOf(kind);
        it.variant = r.Int(0, t.variants);
        for (int bit = 0; bit < 4; ++bit) {
            // A null entry marks a part the kind does not have; it gets neither a bit nor a draw.
            if (t.parts[bit] != nullptr && r.Chance(partChance)) it.parts |= 1u << bit;
        }
        it.scale = r.Range(scaleLo, scaleHi);
        return it;
    };
}

size_t AddZone(Scene& s, Layer layer, double yTop, double yBottom, double scaleTop, double scaleBottom,
               std::vector<Spawner> spawners) {
    Zone z;
    z.layer = layer;
    z.yTop = yTop;
    z.yBottom = yBottom;
    z.scaleTop = scaleTop;
    z.scaleBottom = scaleBottom;
    z.spawners = std::move(spawners);
    s.zones.push_back(std::move(z));
    // Callers keep an index because a reference into zones could dangle once another zone is
    // added.
    return s.zones.size() - 1;
}

Item& Place(Scene& s, size_t zone, Item item, double x, double y) {
    const Zone& z = s.zones[zone];
    // The item must arrive with its own scale only, since perspective is multiplied in here: 1.2
    // at a zone scale of 0.5 becomes 0.6.
    item.scale *= z.ScaleAt(y);
    item.x = x;
    item.y = y;
    item.layer = z.layer;
    // Base height doubles as depth, so within a layer an object lower in the picture is drawn in
    // front.
    item.depth = y;
    return s.Add(item);
}

namespace {

// Whether a new object, drawn in front, would hide much of the lower part (the feet, the base) of an
// object placed before; covering the top of a tree or a roof is how depth looks, covering legs is not.
bool Overlaps(const Scene& s, const PixelBox& b, double allowed) {
    for (const PixelBox& o : s.objectBounds) {
        // The lowest 45% of the older object: a box from y 200 to 300 is guarded from 255 down.
        const PixelBox base{o.x0, o.y1 - o.height() * 45 / 100, o.x1, o.y1};
        const int w = std::min(b.x1, base.x1) - std::max(b.x0, base.x0);
        const int h = std::min(b.y1, base.y1) - std::max(b.y0, base.y0);
        if (w <= 0 || h <= 0) continue;
        const double shared = static_cast<double>(w) * h;
        // Measuring against the smaller area stops a small object from being lost in a large one,
        // or a large one from burying a small one.
        const double smaller = std::min(static_cast<double>(b.width()) * b.height(),
                                        static_cast<double>(base.width()) * base.height());
        if (shared > allowed * smaller) return true;
    }
    return false;
}

// How many of one kind a picture may hold: woods and crowds may repeat, the rest should not.
int KindLimit(Kind kind) {
    // Checked by SpawnVaried against the whole scene, so rows and scatters that share a kind also
    // share its limit.
    switch (kind) {
        case Kind::Tree:
            return 40;
        case Kind::Clock:
            return 1;
        case Kind::Person:
            return 5;
        case Kind::Fish:
            return 6;
        case Kind::Cloud:
        case Kind::Flowers:
        case Kind::Rock:
        case Kind::Bush:
        case Kind::Seagull:
            return 4;
        default:
            return 3;
    }
}

// How many of one kind a single row or scatter may place.
int PassLimit(Kind kind) { return kind == Kind::Tree || kind == Kind::Fish ? 100 : 2; }

int CountOf(const Scene& s, Kind kind) {
    int n = 0;
    for (const Item& it : s.items) n += it.kind == kind && it.targetable;
    // Adds 1 for each match. Far clouds are not targetable and so do not use up the cloud limit.
    return n;
}

// Picks a spawner whose kind has not been used too often, in this pass or in the picture; none (an
// item of kind Count) when every try hits a limit.
Item SpawnVaried(const Scene& s, const Zone& z, Rng& r, std::map<Kind, int>& used) {
    // Rejected items have already consumed their random draws. After eight failures the caller
    // gets Count and must not place it.
    for (int i = 0; i < 8; ++i) {
        Item it = r.Pick(z.spawners)(r);
        if (used[it.kind] < PassLimit(it.kind) && CountOf(s, it.kind) < KindLimit(it.kind)) return it;
    }
    Item none;
    none.kind = Kind::Count;
    return none;
}

}  // namespace

void FillRow(Scene& s, size_t zone, Rng& r, double y, double x0, double x1, double gapLo, double gapHi,
             double overlap) {
    // Starts afresh for each row, while the picture-wide limit reads the scene itself.
    std::map<Kind, int> used;
    double x = x0 + r.Range(0, gapHi * 0.5);
    // Skipped tries count towards the 40 as well, so a crowded row ends instead of looping on.
    for (int guard = 0; guard < 40 && x < x1; ++guard) {
        const Zone& z = s.zones[zone];
        Item it = SpawnVaried(s, z, r, used);
        if (it.kind == Kind::Count) {
            x += r.Range(30, 60);
            continue;
        }
        const double scale = z.ScaleAt(y);
        it.scale *= scale;
        // Measured with the anchor at 0, so that b.x0 tells how far the ink reaches to the left of
        // it.
        it.x = 0;
        it.y = y;
        const PixelBox b = InkBounds(it);
        if (b.empty()) continue;
        // Puts the left edge of the ink, not the anchor, at x: with x 100 and b.x0 -30 the anchor
        // is 130.
        const double anchorX = x - b.x0;
        // The row stops at the first item that would pass x1; no narrower one is tried.
        if (anchorX + b.x1 > x1) break;
        const PixelBox placed{b.x0 + static_cast<int>(anchorX), b.y0, b.x1 + static_cast<int>(anchorX), b.y1};
        // Only the bottom 14 pixels are tested against keepClear, so a tall object may stand in
        // front of a pond and rise over it.
        const PixelBox feet{placed.x0, placed.y1 - 14, placed.x1, placed.y1};
        const bool wet = std::any_of(s.keepClear.begin(), s.keepClear.end(),
                                     [&](const PixelBox& k) { return k.Near(feet, 0); });
        if (wet || Overlaps(s, placed, overlap)) {
            x += r.Range(20, 50);
            continue;
        }
        // Place applies the perspective scale again, so it is taken out first; otherwise the item
        // would be scaled twice and no longer match the tested box.
        it.scale /= scale;
        Place(s, zone, it, anchorX, y);
        ++used[it.kind];
        x += b.width() + r.Range(gapLo, gapHi);
    }
}

void AddFarClouds(Scene& s, Rng& r, double yTop, double yBottom, int count, Rgb tint) {
    for (int i = 0; i < count; ++i) {
        // Uses Obj rather than Backdrop to get random detail and mirroring, then sets the layer
        // and targetable flag by hand.
        Item cloud = Obj(r, Kind::Cloud, Mix(Hex(0xffffff), tint, 0.3));
        cloud.variant = 1;
        cloud.x = r.Range(40, kPictureWidth - 40);
        cloud.y = r.Range(yTop, yBottom);
        cloud.scale = r.Range(0.4, 0.6);
        // Behind the hills: backdrops draw in the order they were added.
        cloud.layer = Layer::Backdrop;
        cloud.targetable = false;
        s.Add(cloud);
    }
}

void Scatter(Scene& s, size_t zone, Rng& r, int count, int gap) {
    std::map<Kind, int> used;
    int placed = 0;
    // Allows 40 tries per wanted item, so a full zone may end up with fewer than count.
    for (int attempt = 0; attempt < count * 40 && placed < count; ++attempt) {
        const Zone& z = s.zones[zone];
        Item it = SpawnVaried(s, z, r, used);
        if (it.kind == Kind::Count) continue;
        const double y = r.Range(z.yTop, z.yBottom);
        const double scale = z.ScaleAt(y);
        it.scale *= scale;
        it.y = y;
        it.x = r.Range(60, kPictureWidth - 60);
        const PixelBox b = InkBounds(it);
        if (!b.InsidePicture(kPictureWidth, kPictureHeight, 8)) continue;
        bool clear = true;
        // With gap 10 and a box ending at x 100, a neighbour level with it is refused at 109 and
        // accepted at 110.
        for (const PixelBox& t : s.objectBounds) clear = clear && !b.Near(t, gap);
        if (!clear) continue;
        it.scale /= scale;
        Place(s, zone, it, it.x, y);
        ++used[it.kind];
        ++placed;
    }
}

}  // namespace levelgen
