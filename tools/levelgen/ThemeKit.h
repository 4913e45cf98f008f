// Building blocks of the theme composers: palettes, item factories and placement along rows and in open
// water or sky.
#pragma once

#include <vector>

#include "tools/levelgen/Item.h"
#include "tools/levelgen/Rgb.h"
#include "tools/levelgen/Rng.h"
#include "tools/levelgen/Scene.h"

namespace levelgen {

namespace palette {
extern const std::vector<Rgb> kBright;
extern const std::vector<Rgb> kShirts;
extern const std::vector<Rgb> kTrousers;
extern const std::vector<Rgb> kSkins;
extern const std::vector<Rgb> kCars;
extern const std::vector<Rgb> kWalls;
extern const std::vector<Rgb> kRoofs;
extern const std::vector<Rgb> kGreens;
extern const std::vector<Rgb> kFlowers;
extern const std::vector<Rgb> kFish;
extern const std::vector<Rgb> kFur;
}  // namespace palette

struct SkyLook {
    Rgb top;
    Rgb middle;
    Rgb bottom;
    Rgb sun;
};

// Outdoor daylight moods: clear day, morning, late afternoon.
SkyLook PickSky(Rng& r);

// A targetable object with its look; mirrored at random when its kind allows.
Item Obj(Rng& r, Kind kind, Rgb main, Rgb second = {}, Rgb third = {});
Item Backdrop(Kind kind, Rgb main, Rgb second = {}, Rgb third = {});

// Spawners shared by several themes.
Spawner TreeSpawner(double pineChance, bool snowy = false);
Spawner PersonSpawner(bool winter = false);
Spawner FlowersSpawner();
Spawner BushSpawner();
Spawner RockSpawner(Rgb stone);
Spawner CloudSpawner();
Spawner KindSpawner(Kind kind, const std::vector<Rgb>& mains, const std::vector<Rgb>& seconds = {},
                    double partChance = 0.5, double scaleLo = 0.9, double scaleHi = 1.1);

// Adds a zone and returns its index.
size_t AddZone(Scene& s, Layer layer, double yTop, double yBottom, double scaleTop, double scaleBottom,
               std::vector<Spawner> spawners);

// Places items from the zone's spawners left to right along base y, between x0 and x1. An item may cover
// at most `overlap` of the lower part of any object placed before.
void FillRow(Scene& s, size_t zone, Rng& r, double y, double x0, double x1, double gapLo, double gapHi,
             double overlap = 0.15);

// Faint, small clouds far away that give the sky depth; they never change.
void AddFarClouds(Scene& s, Rng& r, double yTop, double yBottom, int count, Rgb tint);

// Places count items at free spots of the zone (no two closer than gap pixels).
void Scatter(Scene& s, size_t zone, Rng& r, int count, int gap);

// Places one item at base (x, y) in the zone, scaled by the zone's perspective.
Item& Place(Scene& s, size_t zone, Item item, double x, double y);

}  // namespace levelgen
