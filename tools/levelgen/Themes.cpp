// One composer per theme. Each lays down backdrops from the sky to the front, then rows of objects whose
// scale grows towards the bottom of the picture, and records its zones so that a difference can add more.
#include "tools/levelgen/Themes.h"

#include <algorithm>

#include "tools/levelgen/ArtKit.h"
#include "tools/levelgen/ThemeKit.h"

namespace levelgen {

namespace {

using namespace palette;

// Short local name for the picture width, used for the right-hand limits of rows. A row running
// from -10 to W + 10 is meant to be cut by both picture edges, while 20 to W - 20 keeps a margin.
constexpr double W = kPictureWidth;

// Stretches the sky gradient over the height from the top of the picture down to the horizon. Call
// it before the other backdrops, since they are laid over it. The meaning of h depends on the
// kind: here it is the horizon, in AddGround it is the wave height.
void AddSky(Scene& s, const SkyLook& look, double horizon) {
    Item sky = Backdrop(Kind::Sky, look.top, look.middle, look.bottom);
    sky.h = horizon;
    s.Add(sky);
}

// Adds a halo and then the disc at the same point, in that order so that the disc lies over its
// own glow. Both follow scale: 0.9 gives a glow width of 153. The sun goes in with s.Add and not
// through a zone, and the sky zones list no sun spawner, so filling those zones cannot produce a
// second one.
void AddSun(Scene& s, Rng& r, const SkyLook& look, double x, double y, double scale) {
    Item glow = Backdrop(Kind::Glow, look.sun);
    glow.x = x;
    glow.y = y;
    glow.w = 170 * scale;
    glow.h = 0.45;
    s.Add(glow);
    Item sun = Obj(r, Kind::Sun, look.sun, Lighter(look.sun, 0.25));
    sun.parts = r.Chance(0.6) ? 1 : 0;
    sun.x = x;
    sun.y = y;
    sun.scale = scale;
    sun.layer = Layer::Sky;
    s.Add(sun);
}

// Shared by hills, dunes, mountains and plain ground. Successive calls must run from the farthest
// strip to the nearest, because a later strip covers the foot of the earlier one. The default
// layer suits strips behind the scenery; pass Layer::Ground for land that has to stay apart from
// the backdrops.
void AddGround(Scene& s, Rng& r, Kind kind, Rgb top, Rgb bottom, double y, double wave, int variant,
               Layer layer = Layer::Backdrop) {
    Item g = Backdrop(kind, top, bottom);
    g.y = y;
    g.h = wave;
    g.variant = variant;
    // One draw seeds the shape of this strip, and the cast keeps the low 32 bits. Adding, removing
    // or reordering an AddGround call therefore shifts the later draws in the composer and changes
    // the rest of the picture for the same generator state.
    g.detail = static_cast<uint32_t>(r.Next());
    g.layer = layer;
    s.Add(g);
}

// Fixes the scale at 1 for both ends of the height range, so objects in the air do not grow
// towards the bottom as the ground rows do. The result is the zone's index, which the caller
// passes to Scatter.
size_t SkyZone(Scene& s, double yTop, double yBottom, std::vector<Spawner> spawners) {
    return AddZone(s, Layer::Sky, yTop, yBottom, 1, 1, std::move(spawners));
}

Spawner Seagulls() { return KindSpawner(Kind::Seagull, {Hex(0xf4f1e6)}, {Hex(0xb7c0cc)}, 0, 0.8, 1.1); }

// Uses the same kind as Seagulls, but with one dark colour for both parts and a smaller size
// range, 0.55 to 0.75 against 0.8 to 1.1, so the birds read as distant silhouettes.
Spawner Birds() { return KindSpawner(Kind::Seagull, {Hex(0x4a4058)}, {Hex(0x4a4058)}, 0, 0.55, 0.75); }

Spawner Planes() {
    return KindSpawner(Kind::Plane, {kWhite, Hex(0xf4f1e6)}, {Hex(0xe5484d), Hex(0x3f86c8)}, 0, 0.6, 0.75);
}

Spawner Balloons() { return KindSpawner(Kind::Balloon, kBright, kBright, 0, 0.7, 0.95); }

// Written out by hand because it also sets variant, parts and a narrow scale range. The lambda
// captures nothing and draws from the generator it is handed, so it can be stored in a zone and
// run after the composer has returned.
Spawner Cars() {
    return [](Rng& r) {
        // The colours are drawn into locals first. C++ leaves the evaluation order of function
        // arguments open, so two Pick calls inside the Obj call could swap their draws between
        // compilers and give different pictures. The same habit is kept wherever a call needs more
        // than one draw.
        const Rgb stripe = r.Pick(kBright);
        const Rgb body = r.Pick(kCars);
        Item it = Obj(r, Kind::Car, body, stripe);
        it.variant = r.Int(0, 3);
        it.parts = r.Chance(0.4) ? 1 : 0;
        it.scale = r.Range(0.95, 1.05);
        return it;
    };
}

// Builds the picture from the horizon outwards: sky, far clouds and sun, then the land strips at
// fixed offsets below the horizon, then three rows of objects. The rows come last because they
// stand on the land, and each row's zone has to exist before FillRow can use its index.
Scene Countryside(Rng& r) {
    Scene s;
    const SkyLook look = PickSky(r);
    const double horizon = r.Range(340, 370);
    AddSky(s, look, horizon);
    AddFarClouds(s, r, horizon - 110, horizon - 50, r.Int(2, 4), look.middle);
    const double sunY = r.Range(90, 150);
    // Keeps the sun in the left or right part of the sky, away from the middle. Whichever side
    // wins, exactly one Range is drawn after the Chance, so the choice does not shift the draws
    // that follow.
    const double sunX = r.Chance(0.5) ? r.Range(120, 300) : r.Range(780, 960);
    AddSun(s, r, look, sunX, sunY, 0.9);
    // Listing CloudSpawner twice gives clouds two of the four entries. Repeating an entry is how
    // the lists in these composers favour one kind over another, so do not remove the duplicates
    // as redundant.
    const size_t sky = SkyZone(s, 60, 250, {CloudSpawner(), CloudSpawner(), Balloons(), Birds()});
    Scatter(s, sky, r, r.Int(4, 7), 36);
    // The mountains must be added before the hills, which hide their foot: the mountains sit at
    // horizon + 10, and the two hill strips follow at horizon - 10 and horizon + 30.
    if (r.Chance(0.4)) {
        AddGround(s, r, Kind::Mountains, Hex(0x8fa6c8), kWhite, horizon + 10, 150, 0);
    }
    AddGround(s, r, Kind::Hills, Hex(0x9cc97a), Hex(0x9cc97a), horizon - 10, 50, 1);
    AddGround(s, r, Kind::Hills, Hex(0x7dbb5a), Hex(0x7dbb5a), horizon + 30, 36, 0);
    // Optional, and placed between the hills and the near ground on purpose: the fields start at
    // horizon + 34 and the ground strip at horizon + 70 then covers their lower edge.
    if (r.Chance(0.5)) {
        Item f = Backdrop(Kind::Fields, Hex(0));
        f.y = horizon + 34;
        f.h = 60;
        f.detail = static_cast<uint32_t>(r.Next());
        s.Add(f);
    }
    AddGround(s, r, Kind::Ground, Hex(0x86c35f), Hex(0x5f9f45), horizon + 70, 12, 1);
    if (r.Chance(0.5)) {
        Item path = Backdrop(Kind::Path, Hex(0xd8bb86));
        path.x = r.Range(300, 780);
        path.y = horizon + 72;
        s.Add(path);
    }
    // Baselines for the three rows. The middle one is halfway between the horizon and the front
    // row, moved 20 down. With a horizon of 350 they are 408, 527.5 and 665, so the back row
    // stands 12 above the near ground's nominal line at 420.
    const double back = horizon + 58, middle = (horizon + 665) / 2 + 20, front = 665;
    const size_t backZone =
        AddZone(s, Layer::Objects, back, back, 0.7, 0.7,
                {TreeSpawner(0.3), TreeSpawner(0.3), KindSpawner(Kind::House, kWalls, kRoofs, 0.5, 0.95, 1.1),
                 KindSpawner(Kind::Windmill, {Hex(0xf1e4cc), Hex(0xe9d3b5)}, kRoofs, 0),
                 KindSpawner(Kind::Barn, {Hex(0xc8443c)}, {Hex(0x6b4a3a)}, 0.5)});
    // The last two numbers are the spacing range. It widens from 15 to 70 here to 30 to 110 in the
    // front row, in step with the zone scale, which rises from 0.7 through 0.92 to 1.15.
    FillRow(s, backZone, r, back, 20, W - 20, 15, 70);
    const size_t midZone =
        AddZone(s, Layer::Objects, middle, middle, 0.92, 0.92,
                {KindSpawner(Kind::Cow, {Hex(0xf6f2ea)}, {Hex(0x3a3346), Hex(0x8a5a35)}),
                 KindSpawner(Kind::Sheep, {Hex(0xf6f2ea)}, {Hex(0x3a3346)}),
                 KindSpawner(Kind::Horse, {Hex(0xa0673a), Hex(0x6b4326), Hex(0xe6d3b3)},
                             {Hex(0x3a2a20), Hex(0xf4f1e6)}),
                 PersonSpawner(), TreeSpawner(0.2), BushSpawner(), KindSpawner(Kind::Bicycle, kCars)});
    FillRow(s, midZone, r, middle, 30, W - 30, 30, 100);
    const size_t frontZone =
        AddZone(s, Layer::Objects, front, front, 1.15, 1.15,
                {FlowersSpawner(), FlowersSpawner(), BushSpawner(), RockSpawner(Hex(0xa9a6a0)),
                 KindSpawner(Kind::Mushroom, {Hex(0xe5484d), Hex(0xf39a2b)}),
                 KindSpawner(Kind::Rabbit, {Hex(0xd9c6a8), Hex(0x9a8f88), Hex(0xf4f1e6)}),
                 KindSpawner(Kind::Dog, kFur, {Hex(0x6b4326), Hex(0x3a3346)}), PersonSpawner()});
    FillRow(s, frontZone, r, front, 20, W - 20, 30, 110);
    return s;
}

// Follows the same order as Countryside, but the fields are always present and the back row is
// arranged around a single barn. The fence goes in between the middle and front rows and gets its
// own depth.
Scene Farm(Rng& r) {
    Scene s;
    const SkyLook look = PickSky(r);
    const double horizon = r.Range(340, 370);
    AddSky(s, look, horizon);
    AddFarClouds(s, r, horizon - 110, horizon - 50, r.Int(2, 4), look.middle);
    const double sunY = r.Range(80, 140);
    const double sunX = r.Range(120, 960);
    AddSun(s, r, look, sunX, sunY, 0.85);
    const size_t sky = SkyZone(s, 60, 230, {CloudSpawner(), CloudSpawner(), Balloons(), Birds(), Planes()});
    Scatter(s, sky, r, r.Int(4, 7), 36);
    AddGround(s, r, Kind::Hills, Hex(0xa8d08a), Hex(0xa8d08a), horizon - 5, 40, 1);
    // The fields begin at horizon + 10 and are 70 high, which takes them exactly to the ground
    // strip at horizon + 80, so no gap opens between the two.
    Item fields = Backdrop(Kind::Fields, Hex(0));
    fields.y = horizon + 10;
    fields.h = 70;
    fields.detail = static_cast<uint32_t>(r.Next());
    s.Add(fields);
    AddGround(s, r, Kind::Ground, Hex(0x93c765), Hex(0x6aa34a), horizon + 80, 8, 1);
    const double back = horizon + 95, middle = horizon + 180, front = 670;
    // The barn and silo stand together at one side.
    const bool left = r.Chance(0.5);
    const size_t backZone =
        AddZone(s, Layer::Objects, back, back, 0.85, 0.85,
                {TreeSpawner(0.2), KindSpawner(Kind::HayBale, {Hex(0xe2bf5a)}, {}, 0, 0.9, 1.1),
                 KindSpawner(Kind::Silo, {Hex(0xb9c4cf), Hex(0xd9d2c4)}, {Hex(0x9aa5b3), Hex(0xc8443c)}),
                 KindSpawner(Kind::Windmill, {Hex(0xf1e4cc)}, kRoofs, 0),
                 KindSpawner(Kind::Tractor, {Hex(0xd9443a), Hex(0x4f9a45), Hex(0x3f86c8)})});
    // The barn is built apart from the zone's spawners, and the back zone's list has no barn
    // entry, so filling the row cannot add another one.
    Item barn = Obj(r, Kind::Barn, Hex(0xc8443c), r.Chance(0.5) ? Hex(0x6b4a3a) : Hex(0x4a5f7a));
    barn.parts = r.Chance(0.5) ? 1 : 0;
    const double barnX = left ? r.Range(150, 220) : r.Range(860, 930);
    // The barn must be placed before the row is filled, because the limits of the row are worked
    // out from barnX.
    Place(s, backZone, barn, barnX, back);
    // Leaves 110 between the barn's centre and the row, and gives up the strip on the barn's outer
    // side. A left barn at 200 gives a row from 310 to W - 20; a right barn at 900 gives one from
    // 20 to 790.
    const double free0 = left ? barnX + 110 : 20, free1 = left ? W - 20 : barnX - 110;
    FillRow(s, backZone, r, back, free0, free1, 25, 90);
    const size_t midZone =
        AddZone(s, Layer::Objects, middle, middle, 0.98, 0.98,
                {KindSpawner(Kind::Cow, {Hex(0xf6f2ea)}, {Hex(0x3a3346), Hex(0x8a5a35)}),
                 KindSpawner(Kind::Sheep, {Hex(0xf6f2ea), Hex(0xe8e0d0)}, {Hex(0x3a3346)}),
                 KindSpawner(Kind::Pig, {Hex(0xf2a7b4)}),
                 KindSpawner(Kind::Horse, {Hex(0xa0673a), Hex(0x6b4326)}, {Hex(0x3a2a20), Hex(0xf4f1e6)}),
                 PersonSpawner(), KindSpawner(Kind::HayBale, {Hex(0xe2bf5a)}, {}, 0)});
    FillRow(s, midZone, r, middle, 30, W - 30, 30, 100);
    // Spans past both picture edges so that its ends stay out of sight. With a horizon of 350 the
    // middle row stands at 530 and the fence at 496, and its depth of 496 lies between the back
    // row's 445 and the middle row's 530. Change y and depth together.
    Item fence = Backdrop(Kind::Fence, Hex(0xf1ebe0));
    fence.x = -10;
    fence.w = W + 20;
    fence.h = 44;
    fence.y = middle - 34;
    fence.layer = Layer::Objects;
    fence.depth = middle - 34;
    s.Add(fence);
    const size_t frontZone = AddZone(
        s, Layer::Objects, front, front, 1.15, 1.15,
        {KindSpawner(Kind::Chicken, {Hex(0xf6f2ea), Hex(0xc8763a)}), FlowersSpawner(), PersonSpawner(),
         KindSpawner(Kind::Pig, {Hex(0xf2a7b4)}), KindSpawner(Kind::Dog, kFur, {Hex(0x6b4326)}),
         KindSpawner(Kind::Cat, kFur, {Hex(0x6b4326)}), RockSpawner(Hex(0xa9a6a0))});
    FillRow(s, frontZone, r, front, 20, W - 20, 30, 110);
    return s;
}

// Unlike the open landscapes, the street uses fixed heights instead of a random horizon, because
// buildings, pavements, road and lanes are all offsets from buildingBase and must meet. Only sky,
// sun, skyline detail and the contents of the rows vary.
Scene CityStreet(Rng& r) {
    Scene s;
    const SkyLook look = PickSky(r);
    AddSky(s, look, 420);
    const double sunY = r.Range(60, 100);
    const double sunX = r.Range(120, 960);
    AddSun(s, r, look, sunX, sunY, 0.7);
    const size_t sky = SkyZone(s, 40, 140, {CloudSpawner(), Planes(), Birds()});
    Scatter(s, sky, r, r.Int(3, 5), 30);
    Item skyline = Backdrop(Kind::Skyline, Hex(0xa9b8cf), Hex(0xd7e2ef));
    skyline.y = 330;
    skyline.h = 170;
    skyline.detail = static_cast<uint32_t>(r.Next());
    s.Add(skyline);
    // Buildings along the back of the pavement.
    const double buildingBase = 405;
    // The three building spawners take the generator as rr because the zone keeps them for later
    // use, when the caller may pass a different generator. They must not reach for the composer's
    // r, which they could capture only by reference.
    auto tower = [](Rng& rr) {
        const Rgb roof = rr.Pick(kRoofs);
        const Rgb walls = rr.Pick(kWalls);
        Item it = Obj(rr, Kind::Tower, walls, roof);
        it.w = rr.Range(110, 150);
        it.h = rr.Range(190, 290);
        it.variant = rr.Int(0, 2);
        const bool tank = rr.Chance(0.5);
        const bool antenna = rr.Chance(0.5);
        // parts is a set of bits: 1 for the tank and 2 for the antenna. Both together give 3, and
        // neither gives 0. The two draws are made into named values first so that their order is
        // fixed.
        it.parts = (tank ? 1u : 0u) | (antenna ? 2u : 0u);
        return it;
    };
    auto shop = [](Rng& rr) {
        const Rgb walls = rr.Pick(kWalls);
        const Rgb roof = rr.Pick(kRoofs);
        const Rgb awning = rr.Pick(kBright);
        // The colour order differs from the tower's: the awning comes first and the walls last,
        // whereas tower and house pass the walls first. Swapping them compiles without complaint
        // but paints the wrong parts.
        Item it = Obj(rr, Kind::Shop, awning, roof, walls);
        it.w = rr.Range(150, 190);
        const bool lights = rr.Chance(0.5);
        const bool plant = rr.Chance(0.5);
        it.parts = (lights ? 1u : 0u) | (plant ? 2u : 0u);
        it.scale = rr.Range(1.0, 1.15);
        return it;
    };
    auto house = [](Rng& rr) {
        const Rgb door = rr.Pick(kBright);
        const Rgb roof = rr.Pick(kRoofs);
        const Rgb walls = rr.Pick(kWalls);
        Item it = Obj(rr, Kind::House, walls, roof, door);
        it.variant = rr.Int(0, 3);
        it.w = rr.Range(130, 160);
        // Masks three low bits out of one draw, so each of the eight combinations from 0 to 7 can
        // occur and the house's three optional parts vary independently.
        it.parts = rr.Next() & 7u;
        it.scale = rr.Range(1.0, 1.1);
        return it;
    };
    const size_t buildings =
        AddZone(s, Layer::Middle, buildingBase, buildingBase, 1, 1, {tower, shop, house});
    // Runs from 10 before the left edge to 10 beyond the right one, with gaps of 6 to 40, so that
    // the row reads as a continuous street front with no bare margin at the sides.
    FillRow(s, buildings, r, buildingBase, -10, W + 10, 6, 40);
    // Starts 2 above the building base so that no sliver of background shows under the walls. From
    // a base of 405 the pavement covers 403 to 465, the road 465 to 615 and the near pavement 615
    // to 735; each strip starts where the one before it ends.
    Item walk = Backdrop(Kind::Sidewalk, Hex(0xcfc8bd));
    walk.y = buildingBase - 2;
    walk.h = 62;
    s.Add(walk);
    Item road = Backdrop(Kind::Road, Hex(0x55596a), Hex(0xb9b2a6));
    road.y = buildingBase + 60;
    road.h = 150;
    s.Add(road);
    Item walk2 = Backdrop(Kind::Sidewalk, Hex(0xcfc8bd));
    walk2.y = buildingBase + 210;
    walk2.h = 120;
    s.Add(walk2);
    // Street furniture stands at 449, inside the far pavement and 16 short of the road's edge at
    // 465. Raising the offset above 60 would put lamps and benches on the road.
    const double curb = buildingBase + 44;
    const size_t furniture = AddZone(
        s, Layer::Objects, curb, curb, 0.9, 0.9,
        {[](Rng& rr) {
             Item it = Obj(rr, Kind::LampPost, Hex(0x3f4a5c));
             it.variant = rr.Int(0, 2);
             return it;
         },
         KindSpawner(Kind::Bench, {Hex(0xa0673a), Hex(0x3f86c8)}, {}, 0),
         KindSpawner(Kind::Mailbox, {Hex(0xd9443a), Hex(0x3f86c8)}, {}, 0.5),
         KindSpawner(Kind::TrafficLight, {Hex(0)}), PersonSpawner(), PersonSpawner(), TreeSpawner(0)});
    FillRow(s, furniture, r, curb, 20, W - 20, 70, 180);
    // The far lane's baseline is 522 and the near lane's is 610, both inside the road's 465 to
    // 615. The near lane has the larger scale and wider spacing, and leaves out buses and trucks,
    // which would hide much of what lies behind them.
    const size_t lane1 = AddZone(s, Layer::Objects, buildingBase + 117, buildingBase + 117, 0.95, 0.95,
                                 {Cars(), Cars(), KindSpawner(Kind::Bus, kCars, kBright, 0),
                                  KindSpawner(Kind::Truck, kCars, kBright)});
    FillRow(s, lane1, r, buildingBase + 117, 0, W, 90, 260);
    const size_t lane2 = AddZone(s, Layer::Objects, buildingBase + 205, buildingBase + 205, 1.05, 1.05,
                                 {Cars(), Cars(), KindSpawner(Kind::Bicycle, kCars)});
    FillRow(s, lane2, r, buildingBase + 205, 0, W, 140, 320);
    const size_t front =
        AddZone(s, Layer::Objects, 700, 700, 1.15, 1.15,
                {PersonSpawner(), PersonSpawner(), PersonSpawner(),
                 KindSpawner(Kind::Dog, kFur, {Hex(0x6b4326)}), KindSpawner(Kind::Cat, kFur, {Hex(0x6b4326)}),
                 KindSpawner(Kind::Bird, kBright, kBright, 0, 1.0, 1.2)});
    FillRow(s, front, r, 700, 30, W - 30, 60, 160);
    return s;
}

// Stacks water and land by height: hills, sea from the horizon down, two rows of boats, then the
// pier at 600 and the quay at 640 with the dock row at 680. The far row depends on the side the
// lighthouse takes, so that choice comes first.
Scene Harbour(Rng& r) {
    Scene s;
    const SkyLook look = PickSky(r);
    const double horizon = r.Range(340, 370);
    AddSky(s, look, horizon);
    AddFarClouds(s, r, horizon - 100, horizon - 40, r.Int(2, 4), look.middle);
    const double sunY = r.Range(80, 130);
    const double sunX = r.Range(150, 930);
    AddSun(s, r, look, sunX, sunY, 0.8);
    const size_t sky = SkyZone(s, 50, 220, {CloudSpawner(), CloudSpawner(), Seagulls()});
    Scatter(s, sky, r, r.Int(4, 6), 36);
    AddGround(s, r, Kind::Hills, Hex(0x8fb989), Hex(0x8fb989), horizon + 4, 60, 1);
    // Added after the hills on purpose. They are placed at horizon + 4, slightly below the
    // waterline, and the sea starting at the horizon covers their foot.
    Item sea = Backdrop(Kind::Sea, Hex(0x2f78b0), Hex(0x7cc4e4));
    sea.y = horizon;
    sea.detail = static_cast<uint32_t>(r.Next());
    s.Add(sea);
    // Remembered as a flag because it is needed twice: for the lighthouse's x and later for the
    // limits of the far boats.
    const bool lighthouseLeft = r.Chance(0.5);
    Item lh = Obj(r, Kind::Lighthouse, r.Chance(0.5) ? Hex(0xd9443a) : Hex(0x3f86c8));
    lh.parts = r.Chance(0.4) ? 1 : 0;
    lh.x = lighthouseLeft ? r.Range(90, 160) : r.Range(920, 990);
    lh.y = horizon - 2;
    lh.scale = 0.75;
    lh.layer = Layer::Far;
    lh.depth = horizon;
    // Added straight to the scene, so it belongs to no zone. It is kept clear of the far boats by
    // the limits of their row, not by a placement check here.
    s.Add(lh);
    const double farBoats = horizon + 50, nearBoats = horizon + 150;
    const size_t far = AddZone(s, Layer::Objects, farBoats, farBoats, 0.6, 0.6,
                               {KindSpawner(Kind::SailBoat, kCars, {kWhite, Hex(0xe5484d), Hex(0xf5cf3a)}),
                                KindSpawner(Kind::Ship, {Hex(0x34477a), Hex(0x9b3f4f), Hex(0x3a3346)},
                                            {Hex(0xe5484d), Hex(0xf5cf3a)}),
                                KindSpawner(Kind::MotorBoat, kCars, kBright)});
    // Leaves out the lighthouse's side. On the left it stands at 90 to 160 and the row begins at
    // 230; on the right it stands at 920 to 990 and the row ends at 850. Both leave at least 70
    // between its centre and the row.
    FillRow(s, far, r, farBoats, lighthouseLeft ? 230 : 20, lighthouseLeft ? W - 20 : 850, 50, 160);
    const size_t near = AddZone(s, Layer::Objects, nearBoats, nearBoats, 0.95, 0.95,
                                {KindSpawner(Kind::SailBoat, kCars, {kWhite, Hex(0xe5484d), Hex(0xf5cf3a)}),
                                 KindSpawner(Kind::MotorBoat, kCars, kBright),
                                 KindSpawner(Kind::Duck, {Hex(0xf4f1e6), Hex(0xf5cf3a)}, {Hex(0x3f8a4a)})});
    FillRow(s, near, r, nearBoats, 20, W - 20, 40, 150);
    // The pier and quay sit on Layer::Ground and not among the backdrops, while boats and people
    // are on Layer::Objects. The pier is 40 high from 600, so it ends exactly where the quay
    // begins at 640.
    Item pier = Backdrop(Kind::Pier, Hex(0xb07c4a));
    pier.x = -10;
    pier.w = W + 20;
    pier.y = 600;
    pier.h = 40;
    pier.layer = Layer::Ground;
    s.Add(pier);
    Item quay = Backdrop(Kind::Ground, Hex(0xc2b8a6), Hex(0xa89c88));
    quay.y = 640;
    // For this kind h is the wave height, as in AddGround, so 0 gives the quay a straight edge.
    // The detail value is constant too, which means the quay takes no draw from r.
    quay.h = 0;
    quay.detail = 7;
    quay.layer = Layer::Ground;
    s.Add(quay);
    const size_t dock =
        AddZone(s, Layer::Objects, 680, 680, 1.0, 1.0,
                {PersonSpawner(), PersonSpawner(), KindSpawner(Kind::Crate, {Hex(0xc08a52)}),
                 KindSpawner(Kind::Barrel, {Hex(0x9b6a3f), Hex(0x7a4a2a)}),
                 KindSpawner(Kind::Anchor, {Hex(0x5f6b7a)}), KindSpawner(Kind::Cat, kFur, {Hex(0x6b4326)}),
                 KindSpawner(Kind::Bench, {Hex(0xa0673a)}), KindSpawner(Kind::Dog, kFur, {Hex(0x6b4326)})});
    FillRow(s, dock, r, 680, 20, W - 20, 35, 120);
    return s;
}

// Works from fixed heights for worktop and floor and places the big pieces first: window, counter
// run with stove gap, stove, fridge. The rows are then filled in the stretches those pieces leave
// over, so a change to one of their positions has to be carried into the matching row limits.
Scene Kitchen(Rng& r) {
    Scene s;
    const Rgb wallColour =
        r.Pick(std::vector<Rgb>{Hex(0xf6e7c8), Hex(0xdcebe2), Hex(0xe8e0f3), Hex(0xf8dcd2)});
    Item wall = Backdrop(Kind::Wall, wallColour, Darker(wallColour, 0.06));
    wall.y = 0;
    wall.h = 720;
    // Picks 0 or 2 and skips 1, which is the variant the tiled band uses, so the wall cannot end
    // up with the same pattern as the tiles.
    wall.variant = r.Chance(0.5) ? 0 : 2;
    wall.detail = static_cast<uint32_t>(r.Next());
    s.Add(wall);
    const double worktop = 430;
    Item tiles =
        Backdrop(Kind::Wall, kWhite, r.Pick(std::vector<Rgb>{Hex(0xbfe0e8), Hex(0xf3d6a8), Hex(0xd6e8c4)}));
    // The band is 130 high and ends at the worktop, covering 300 to 430. It must follow the plain
    // wall, which spans the whole height and would hide it otherwise.
    tiles.y = worktop - 130;
    tiles.h = 130;
    tiles.variant = 1;
    s.Add(tiles);
    // Drawn once and shared by the wall cupboards and the counter so that they match. The cupboard
    // spawner captures it by value because the zone outlives this function; a reference would
    // dangle as soon as the scene is returned.
    const Rgb cabinets = r.Pick(std::vector<Rgb>{Hex(0x8fb8a8), Hex(0xe3c89a), Hex(0x9fb3d6), Hex(0xd99a86)});
    // Wall zone: cupboards, window, clock and pictures.
    const size_t wallZone = AddZone(
        s, Layer::Middle, 150, 150, 1, 1,
        {[cabinets](Rng& rr) {
             Item it = Obj(rr, Kind::Cabinet, cabinets);
             it.w = rr.Range(170, 230);
             it.variant = rr.Int(0, 2);
             return it;
         },
         KindSpawner(Kind::Clock, {Hex(0xe5484d), Hex(0x3f86c8), Hex(0x5cb85c), Hex(0x3a3346)}, kBright, 0,
                     0.9, 1.1),
         KindSpawner(Kind::Picture, {Hex(0x9b6a3f), Hex(0x3a3346), Hex(0xd6a93a)}, kFlowers, 0, 0.9, 1.0)});
    const double windowX = r.Range(380, 700);
    Item window = Obj(r, Kind::Window, r.Pick(std::vector<Rgb>{Hex(0xe5484d), Hex(0xf5cf3a), Hex(0x3f86c8)}));
    window.parts = r.Chance(0.7) ? 1 : 0;
    // The window goes in before the two rows beside it. It is not among the zone's spawners, so
    // filling the wall cannot add a second window.
    Place(s, wallZone, window, windowX, 170);
    // The wall is filled in two stretches that stop 150 short of the window's centre. With the
    // window at 500 they are 10 to 350 and 650 to W - 10.
    FillRow(s, wallZone, r, 150, 10, windowX - 150, 20, 60);
    FillRow(s, wallZone, r, 150, windowX + 150, W - 10, 20, 60);
    const size_t ceiling = AddZone(s, Layer::Objects, 0, 0, 1, 1,
                                   {KindSpawner(Kind::Lamp, {Hex(0xe5484d), Hex(0xf5cf3a), Hex(0x3bb3a8)})});
    // A hanging lamp beside the window, where it hides nothing on the wall.
    Item lamp = s.zones[ceiling].spawners[0](r);
    // Tries the left side first, then the right, and stops after the first success, so at most one
    // lamp hangs here. With the window at 500 the candidates are 310 and 690. If both fail the
    // picture has no hanging lamp, but its spawner has still used up its draws.
    for (double x : {windowX - 190, windowX + 190}) {
        lamp.x = x;
        const PixelBox b = InkBounds(lamp);
        // Compares the lamp's box with what has been placed so far, with a margin of 10, so the
        // wall rows must already be filled. An empty list would count as clear.
        const bool clear = std::none_of(s.objectBounds.begin(), s.objectBounds.end(),
                                        [&](const PixelBox& o) { return o.Near(b, 10); });
        // The draw is made only when the spot is clear, because && stops early. The number of
        // draws therefore depends on the layout, and moving the Chance out of the condition would
        // change later results.
        if (clear && r.Chance(0.7)) {
            Place(s, ceiling, lamp, x, 0);
            break;
        }
    }
    // The counter run with the stove and the fridge on the floor.
    const double floorY = 600;
    const bool fridgeLeft = r.Chance(0.5);
    const double fridgeX = fridgeLeft ? 80 : W - 80;
    // The counter starts beside the fridge and runs 10 past the opposite picture edge, so its far
    // end is not seen. The fridge's centre is 80 from its edge and the run begins at 150.
    const double runX0 = fridgeLeft ? 150 : -10, runX1 = fridgeLeft ? W + 10 : W - 150;
    // Staying 200 away from both ends guarantees room for a counter on each side. In the tightest
    // case c1 is 200 - 70 = 130 wide, and the same holds for c2, so neither width can become zero
    // or negative.
    const double stoveX = r.Range(runX0 + 200, runX1 - 200);
    Item c1 = Backdrop(Kind::Counter, cabinets, Hex(0xe8dcc8));
    c1.x = runX0;
    // Each half of the counter stops 70 from the stove's centre, which leaves a gap of 140. With
    // the run starting at 150 and the stove at 500, c1 is 280 wide and c2 begins at 570.
    c1.w = stoveX - 70 - runX0;
    c1.y = worktop;
    c1.h = floorY - worktop;
    c1.layer = Layer::Middle;
    c1.depth = 1000;
    s.Add(c1);
    // A copy, so colours, height, layer and depth stay identical on both sides of the stove. Set
    // shared fields on c1 before this line; later changes would not reach c2.
    Item c2 = c1;
    c2.x = stoveX + 70;
    c2.w = runX1 - stoveX - 70;
    s.Add(c2);
    Item floor = Backdrop(Kind::Floor, Hex(0xd8c3a0), Hex(0xb89f7c));
    floor.y = floorY;
    floor.variant = r.Int(0, 2);
    s.Add(floor);
    const size_t floorZone = AddZone(
        s, Layer::Objects, floorY, 700, 1, 1.1,
        {KindSpawner(Kind::Cat, kFur, {Hex(0x6b4326)}, 0.5, 0.95, 1.1),
         KindSpawner(Kind::Dog, kFur, {Hex(0x6b4326)}), KindSpawner(Kind::Chair, {Hex(0xa0673a)}, kBright),
         KindSpawner(Kind::PottedPlant, {Hex(0xc8693f), Hex(0x3f86c8)}, kFlowers, 0, 1.2, 1.35),
         KindSpawner(Kind::Table, {Hex(0xa0673a), Hex(0xc8915a)}, kBright, 0.5, 0.9, 1.0)});
    Item stove = Obj(r, Kind::Stove, r.Pick(std::vector<Rgb>{Hex(0xf1ede4), Hex(0xc9d1da), Hex(0xe5484d)}));
    stove.parts = r.Chance(0.4) ? 1 : 0;
    // Ties the stove to the counter's height: (600 - 430) / 150 is about 1.13. Moving worktop or
    // floorY rescales it, so its top keeps pace with the worktop. The operands are doubles, so no
    // fraction is lost.
    stove.scale = (floorY - worktop) / 150;
    Place(s, floorZone, stove, stoveX, floorY);
    Item fridge = Obj(r, Kind::Fridge, r.Pick(std::vector<Rgb>{Hex(0xf1ede4), Hex(0x9fd3e0), Hex(0xf0b7a8)}));
    fridge.parts = r.Chance(0.6) ? 1 : 0;
    fridge.scale = 1.05;
    Place(s, floorZone, fridge, fridgeX, floorY + 4);
    // Things on the worktop and on the stove.
    const size_t topZone =
        AddZone(s, Layer::Objects, worktop + 4, worktop + 4, 0.95, 0.95,
                {KindSpawner(Kind::Kettle, kBright, {}, 0),
                 KindSpawner(Kind::Toaster, {Hex(0xc9d1da), Hex(0xe5484d)}),
                 KindSpawner(Kind::FruitBowl, {Hex(0xf4f1e6), Hex(0x3f86c8), Hex(0xe3c89a)}),
                 KindSpawner(Kind::Jar, {Hex(0xd9263b), Hex(0xf39a2b), Hex(0x8a63c7)}, kBright),
                 KindSpawner(Kind::Bottle, {Hex(0x4f9a6a), Hex(0x8a5a35), Hex(0x3f86c8)}, kBright),
                 KindSpawner(Kind::Mug, kBright, kBright), KindSpawner(Kind::Plates, kBright),
                 KindSpawner(Kind::Vase, kBright, kFlowers),
                 KindSpawner(Kind::Cake, {Hex(0xfbe3ec), Hex(0xf4f1e6)}, {Hex(0xe8b877), Hex(0x8a5a35)}),
                 KindSpawner(Kind::PottedPlant, {Hex(0xc8693f), Hex(0x3f86c8)}, kFlowers),
                 KindSpawner(Kind::Apple, {Hex(0xd9263b), Hex(0x8cc63f)}, {}, 0, 1.2, 1.4)});
    // Fills the worktop on both sides of the stove, staying 80 from its centre, which is 10 more
    // than the edge of the gap. The stove's own top is left to the pot or pan.
    FillRow(s, topZone, r, worktop + 4, runX0 + 10, stoveX - 80, 30, 90);
    FillRow(s, topZone, r, worktop + 4, stoveX + 80, runX1 - 10, 30, 90);
    Item pot = r.Chance(0.5) ? Obj(r, Kind::Pot, r.Pick(kBright)) : Obj(r, Kind::Pan, r.Pick(kBright));
    pot.parts = r.Chance(0.5) ? 1 : 0;
    // Place returns the stored item by reference, so this changes the depth of the copy in the
    // scene. The pot stands at 430, but its depth becomes 610, just past the stove's baseline of
    // 600. The pan is moved 20 to the left; with the stove at 500 it stands at 480.
    Place(s, topZone, pot, stoveX - (pot.kind == Kind::Pan ? 20 : 0), worktop).depth = floorY + 10;
    const double floorFront = 705;
    // Keeps the fridge's side free: the row starts at 190 when the fridge stands at 80, and ends
    // at W - 190 in the mirrored case. The wide spacing of 120 to 300 keeps the floor from filling
    // up and hiding the counter.
    FillRow(s, floorZone, r, floorFront, fridgeLeft ? 190 : 20, fridgeLeft ? W - 20 : W - 190, 120, 300);
    return s;
}

// Uses a full-height sky gradient as water, so there is no horizon and no sun. Light rays come
// next, then the far ridge and the sea floor, and after those the swimmers and two rows on the
// bed. All heights are fixed; the draws decide detail and contents.
Scene Underwater(Rng& r) {
    Scene s;
    Item water = Backdrop(Kind::Sky, Hex(0x6fd0e0), Hex(0x2f97c0), Hex(0x1d5f90));
    water.h = 720;
    s.Add(water);
    Item rays = Backdrop(Kind::Rays, Hex(0xeafcff));
    rays.h = 560;
    rays.detail = static_cast<uint32_t>(r.Next());
    s.Add(rays);
    AddGround(s, r, Kind::Hills, Hex(0x3f7f9a), Hex(0x3f7f9a), 500, 70, 0);
    AddGround(s, r, Kind::SeaFloor, Hex(0xe6cf98), Hex(0xe6cf98), 560, 18, 0);
    const double bed = 600, front = 695;
    // Listed three times among the six entries of the open-water zone, so fish take half of the
    // list. It captures nothing, which lets the zone hold on to copies of it.
    auto fish = [](Rng& rr) {
        const Rgb fins = rr.Pick(kFish);
        const Rgb scales = rr.Pick(kFish);
        Item it = Obj(rr, Kind::Fish, scales, fins);
        it.variant = rr.Int(0, 3);
        it.parts = rr.Chance(0.5) ? 1 : 0;
        it.scale = rr.Range(0.9, 1.3);
        return it;
    };
    const size_t open =
        AddZone(s, Layer::Sky, 80, 470, 1, 1,
                {fish, fish, fish, KindSpawner(Kind::Jellyfish, {Hex(0xf08fc0), Hex(0xb59af0)}),
                 KindSpawner(Kind::Turtle, {Hex(0x5c9f5a), Hex(0x8a8f3a)}, {Hex(0x9fcf86)}),
                 KindSpawner(Kind::Bubbles, {Hex(0xeafcff)})});
    // The submarine has no entry in the zone's list, so a picture holds at most one. It is added
    // before the fish are scattered, and its depth is set to its own y by hand because it goes in
    // without a zone.
    if (r.Chance(0.5)) {
        Item sub = Obj(r, Kind::Submarine, Hex(0xf5cf3a));
        sub.parts = 1;
        sub.x = r.Range(200, 880);
        sub.y = r.Range(130, 260);
        sub.scale = 0.9;
        sub.layer = Layer::Sky;
        sub.depth = sub.y;
        s.Add(sub);
    }
    Scatter(s, open, r, r.Int(10, 14), 20);
    const size_t bedZone =
        AddZone(s, Layer::Objects, bed, bed, 0.95, 0.95,
                {KindSpawner(Kind::Seaweed, {Hex(0x3f9a5a), Hex(0x6fb84a)}, {}, 0, 0.9, 1.2),
                 KindSpawner(Kind::Coral, {Hex(0xf07a6a), Hex(0xf3a23b), Hex(0xe86f9a), Hex(0xb59af0)}),
                 RockSpawner(Hex(0x8a8f9a)), KindSpawner(Kind::Chest, {Hex(0x8a5a35)}),
                 KindSpawner(Kind::Anchor, {Hex(0x5f6b7a)}),
                 KindSpawner(Kind::Starfish, {Hex(0xf39a2b), Hex(0xe5484d)})});
    FillRow(s, bedZone, r, bed, 20, W - 20, 20, 90);
    const size_t frontZone =
        AddZone(s, Layer::Objects, front, front, 1.15, 1.15,
                {KindSpawner(Kind::Crab, {Hex(0xe5484d), Hex(0xf39a2b)}),
                 KindSpawner(Kind::Starfish, {Hex(0xf39a2b), Hex(0xe5484d), Hex(0x8a63c7)}),
                 KindSpawner(Kind::Shell, {Hex(0xf6d3c8), Hex(0xf5e2b0)}),
                 KindSpawner(Kind::Octopus, {Hex(0xb56ad0), Hex(0xe5704d)}),
                 KindSpawner(Kind::Coral, {Hex(0xf07a6a), Hex(0xe86f9a)}),
                 KindSpawner(Kind::Seaweed, {Hex(0x3f9a5a)}, {}, 0, 0.9, 1.1)});
    FillRow(s, frontZone, r, front, 20, W - 20, 35, 120);
    return s;
}

// Replaces the daylight sky with a dark gradient, two coloured glows and stars, then places one
// large planet before scattering the smaller bodies. The moon's surface starts at 470, where the
// stars end, and slightly overlaps the sky, which reaches 480.
Scene Space(Rng& r) {
    Scene s;
    Item sky = Backdrop(Kind::Sky, Hex(0x090c26), Hex(0x1b2152), Hex(0x3a2f6b));
    sky.h = 480;
    s.Add(sky);
    for (int i = 0; i < 2; ++i) {
        // The index fixes the colour, so there is one glow of each, while place and width are
        // drawn. For this kind h is a fraction below 1 and not a height in the picture.
        Item glow = Backdrop(Kind::Glow, i == 0 ? Hex(0x9a5cd0) : Hex(0x3fb0c8));
        glow.x = r.Range(100, 980);
        glow.y = r.Range(80, 300);
        glow.w = r.Range(160, 260);
        glow.h = 0.35;
        s.Add(glow);
    }
    Item stars = Backdrop(Kind::Stars, kWhite);
    stars.h = 470;
    stars.detail = static_cast<uint32_t>(r.Next());
    s.Add(stars);
    const size_t skyZone = AddZone(
        s, Layer::Sky, 70, 330, 1, 1,
        {KindSpawner(Kind::Planet, {Hex(0xe8915a), Hex(0x5a8fe0), Hex(0xd9c27a), Hex(0xc96ad0)},
                     {Hex(0xf1d9a0), Hex(0xb9d8f5), Hex(0xf6e1c0)}, 0, 0.8, 1.2),
         KindSpawner(Kind::Asteroid, {Hex(0x8a8580), Hex(0x9b8a7a)}, {}, 0, 0.7, 1.0),
         KindSpawner(Kind::Satellite, {Hex(0xd6a93a), Hex(0xc9d1da)}, {Hex(0x3f6fd1)}),
         KindSpawner(Kind::Ufo, {Hex(0x9ad06a), Hex(0xc9d1da)}, {Hex(0xf5cf3a), Hex(0xe86f9a)}),
         KindSpawner(Kind::Rocket, {kWhite, Hex(0xe5e8ef)}, {Hex(0xe5484d), Hex(0x3f86c8)}, 0.8, 0.7, 0.9),
         KindSpawner(Kind::Moon, {Hex(0xf3ecc8), Hex(0xd9dde6)}, {}, 0, 0.8, 1.0)});
    const Rgb rings = r.Pick(std::vector<Rgb>{Hex(0xf1d9a0), Hex(0xb9d8f5)});
    const Rgb surface = r.Pick(std::vector<Rgb>{Hex(0xe8915a), Hex(0x5a8fe0), Hex(0xc96ad0)});
    // The large planet is built here to get its own size of 1.1 to 1.35, above the 0.8 to 1.2 of
    // the zone's planets. Surface and rings are drawn beforehand to keep the order of draws fixed.
    Item planet = Obj(r, Kind::Planet, surface, rings);
    planet.variant = r.Int(0, 3);
    planet.scale = r.Range(1.1, 1.35);
    const double planetY = r.Range(130, 200);
    const double planetX = r.Chance(0.5) ? r.Range(150, 320) : r.Range(760, 930);
    // Placed before Scatter so that the largest body gets its chosen spot, and the others have to
    // fit in around it.
    Place(s, skyZone, planet, planetX, planetY);
    Scatter(s, skyZone, r, r.Int(4, 6), 40);
    AddGround(s, r, Kind::MoonGround, Hex(0xb7b4bf), Hex(0xb7b4bf), 470, 26, 0);
    const size_t back =
        AddZone(s, Layer::Objects, 540, 540, 0.9, 0.9,
                {KindSpawner(Kind::Dome, {Hex(0xc9d1da)}, {Hex(0x8fd0ef)}),
                 KindSpawner(Kind::Rover, {Hex(0xe8e8ec), Hex(0xf5cf3a)}, {Hex(0x3f6fd1)}),
                 KindSpawner(Kind::Flag, kBright, kBright),
                 KindSpawner(Kind::Astronaut, {kWhite}, {Hex(0x3f86c8), Hex(0xe5484d)}),
                 KindSpawner(Kind::Rocket, {kWhite}, {Hex(0xe5484d), Hex(0x3f86c8)}, 0, 0.9, 1.0),
                 RockSpawner(Hex(0x8f8b98))});
    FillRow(s, back, r, 540, 20, W - 20, 35, 120);
    const size_t front =
        AddZone(s, Layer::Objects, 680, 680, 1.12, 1.12,
                {KindSpawner(Kind::Astronaut, {kWhite}, {Hex(0x3f86c8), Hex(0xe5484d)}, 0, 1, 1),
                 RockSpawner(Hex(0x8f8b98)),
                 KindSpawner(Kind::Rover, {Hex(0xe8e8ec), Hex(0xf5cf3a)}, {Hex(0x3f6fd1)}),
                 KindSpawner(Kind::Flag, kBright, kBright)});
    FillRow(s, front, r, 680, 20, W - 20, 50, 150);
    return s;
}

// Builds depth from four rows of growing scale, 0.55 to 1.15, with the two rearmost made up of
// trees alone. The pond's clear area is recorded before any row is filled, and the framing trees
// go in before the front row.
Scene Forest(Rng& r) {
    Scene s;
    const SkyLook look = PickSky(r);
    const double horizon = r.Range(330, 360);
    AddSky(s, look, horizon);
    AddFarClouds(s, r, horizon - 110, horizon - 50, r.Int(2, 4), look.middle);
    const double sunY = r.Range(80, 130);
    const double sunX = r.Range(120, 960);
    AddSun(s, r, look, sunX, sunY, 0.8);
    const size_t sky = SkyZone(s, 50, 190, {CloudSpawner(), CloudSpawner(), Birds(), Balloons()});
    Scatter(s, sky, r, r.Int(3, 6), 36);
    AddGround(s, r, Kind::Hills, Hex(0x5f9a6a), Hex(0x5f9a6a), horizon + 10, 70, 1);
    AddGround(s, r, Kind::Hills, Hex(0x4f8a4f), Hex(0x4f8a4f), horizon + 40, 40, 1);
    AddGround(s, r, Kind::Ground, Hex(0x78b055), Hex(0x4f8a3c), horizon + 60, 10, 1);
    if (r.Chance(0.5)) {
        Item pond = Backdrop(Kind::Pond, Hex(0x5fb0d8), Hex(0x5f8f4a));
        pond.x = r.Range(300, 780);
        pond.y = horizon + 132;
        pond.w = 120;
        pond.h = 24;
        pond.layer = Layer::Ground;
        s.Add(pond);
        // Must come before the FillRow calls, as a clear area can only influence placements made
        // after it. The pond has to be complete at this point, because its bounds are taken from
        // its current position and size.
        s.keepClear.push_back(InkBounds(pond));
    }
    // With a horizon of 350 the rows stand at 382, 442, 535 and 670. The pond, at horizon + 132,
    // would lie at 482, between the back and middle rows.
    const double far = horizon + 32, back = horizon + 92, middle = horizon + 185, front = 670;
    const size_t farZone = AddZone(s, Layer::Objects, far, far, 0.55, 0.55, {TreeSpawner(0.7)});
    // The spacing range of -12 to 12 goes below zero, which lets neighbouring trees overlap and
    // close up into a forest edge. The row also starts and ends 30 outside the picture, so the
    // edge has no visible end.
    FillRow(s, farZone, r, far, -30, W + 30, -12, 12, 0.6);
    const size_t backZone = AddZone(s, Layer::Objects, back, back, 0.7, 0.7, {TreeSpawner(0.6)});
    FillRow(s, backZone, r, back, -20, W + 20, 0, 30, 0.35);
    const size_t midZone = AddZone(
        s, Layer::Objects, middle, middle, 0.95, 0.95,
        {KindSpawner(Kind::Tent, {Hex(0xf39a2b), Hex(0x3f86c8), Hex(0xe5484d)}, {Hex(0xf5cf3a), kWhite}),
         KindSpawner(Kind::Campfire, {Hex(0xf5822b)}),
         KindSpawner(Kind::Deer, {Hex(0xb07a45)}, {Hex(0xe8d8b8)}), KindSpawner(Kind::Fox, {Hex(0xe07a2f)}),
         BushSpawner(), TreeSpawner(0.5), TreeSpawner(0.3), TreeSpawner(0.6), PersonSpawner(),
         RockSpawner(Hex(0x9a9a94))});
    FillRow(s, midZone, r, middle, 30, W - 30, 20, 80, 0.5);
    const size_t frontZone =
        AddZone(s, Layer::Objects, front, front, 1.15, 1.15,
                {KindSpawner(Kind::Mushroom, {Hex(0xe5484d), Hex(0xf39a2b), Hex(0xb5843f)}),
                 KindSpawner(Kind::Rabbit, {Hex(0xd9c6a8), Hex(0x9a8f88)}), FlowersSpawner(), BushSpawner(),
                 RockSpawner(Hex(0x9a9a94)), KindSpawner(Kind::Fox, {Hex(0xe07a2f)}),
                 KindSpawner(Kind::Bird, kBright, kBright, 0, 1.1, 1.3)});
    // Two big trees frame the picture.
    for (double x : {r.Range(40, 90), W - r.Range(40, 90)}) {
        // Both x values are drawn before the loop body first runs, and a braced list is evaluated
        // from left to right. The order is thus left x, right x, then the draws for each tree.
        Item tree = TreeSpawner(0.5)(r);
        tree.scale = r.Range(1.1, 1.2);
        // The frame trees stand at 700, in front of the row at 670, and the scale drawn above
        // replaces the one the spawner chose.
        Place(s, frontZone, tree, x, 700);
    }
    // Stays 150 from each edge, while the frame trees stand 40 to 90 from it, so the row leaves
    // their trunks at least 60 of room.
    FillRow(s, frontZone, r, front, 150, W - 150, 25, 90, 0.3);
    return s;
}

// Chooses between two fixed skies instead of calling PickSky, so that the light suits the snow.
// The rest follows the usual order: mountains, hills and ground, then three rows. Trees and people
// are requested in their winter form through the spawners' extra argument.
Scene Snow(Rng& r) {
    Scene s;
    const bool dusk = r.Chance(0.35);
    const SkyLook look = dusk ? SkyLook{Hex(0x4a5d9a), Hex(0xb8a6cf), Hex(0xf6d6c8), Hex(0xffd0a0)}
                              : SkyLook{Hex(0x7fb3e0), Hex(0xc8e0f2), Hex(0xf1f6fb), Hex(0xfff1b8)};
    const double horizon = r.Range(345, 375);
    AddSky(s, look, horizon);
    AddFarClouds(s, r, horizon - 130, horizon - 70, r.Int(2, 4), look.middle);
    const double sunY = r.Range(80, 130);
    const double sunX = r.Range(120, 960);
    AddSun(s, r, look, sunX, sunY, 0.75);
    const size_t sky = SkyZone(s, 50, 190, {CloudSpawner(), CloudSpawner(), Birds()});
    Scatter(s, sky, r, r.Int(3, 5), 36);
    AddGround(s, r, Kind::Mountains, Hex(0x8aa0c0), kWhite, horizon + 20, 190, 0);
    AddGround(s, r, Kind::Hills, Hex(0xe4eef8), Hex(0xe4eef8), horizon + 30, 40, 0);
    AddGround(s, r, Kind::Ground, Hex(0xf6f9fd), Hex(0xdde8f4), horizon + 60, 10, 2);
    const double back = horizon + 85, middle = horizon + 175, front = 670;
    const size_t backZone = AddZone(
        s, Layer::Objects, back, back, 0.72, 0.72,
        {TreeSpawner(1, true), TreeSpawner(1, true), KindSpawner(Kind::Igloo, {Hex(0xeef4fb)}), [](Rng& rr) {
             const Rgb door = rr.Pick(kBright);
             const Rgb walls = rr.Pick(kWalls);
             Item it = Obj(rr, Kind::House, walls, Hex(0xf4f6fa), door);
             it.variant = rr.Int(0, 2);
             // Bit 1 is always set and bit 2 is set half of the time, so parts is 1 or 3. The
             // street houses use any value from 0 to 7 instead.
             it.parts = 1 | (rr.Chance(0.5) ? 2u : 0u);
             return it;
         }});
    FillRow(s, backZone, r, back, 10, W - 10, 10, 70, 0.25);
    // Built once and put in both the middle and front lists, so people in the two rows come from
    // the same winter setting.
    auto winterPerson = PersonSpawner(true);
    const size_t midZone = AddZone(
        s, Layer::Objects, middle, middle, 0.95, 0.95,
        {KindSpawner(Kind::Snowman, {Hex(0xf8fbff)}, {Hex(0xe5484d), Hex(0x3f86c8), Hex(0x5cb85c)}),
         KindSpawner(Kind::Penguin, {Hex(0x2e3240)}, {Hex(0xe5484d), Hex(0xf5cf3a), Hex(0x3bb3a8)}),
         winterPerson, KindSpawner(Kind::Sled, {Hex(0xd9443a), Hex(0x3f86c8)}), TreeSpawner(1, true)});
    FillRow(s, midZone, r, middle, 30, W - 30, 30, 110);
    const size_t frontZone =
        AddZone(s, Layer::Objects, front, front, 1.15, 1.15,
                {KindSpawner(Kind::Snowman, {Hex(0xf8fbff)}, {Hex(0xe5484d), Hex(0x3f86c8), Hex(0xf5cf3a)}),
                 KindSpawner(Kind::Penguin, {Hex(0x2e3240)}, {Hex(0xe5484d), Hex(0xf5cf3a), Hex(0x3bb3a8)}),
                 winterPerson, KindSpawner(Kind::Sled, {Hex(0xd9443a), Hex(0x3f86c8)}),
                 RockSpawner(Hex(0xa9b4c2)), KindSpawner(Kind::Rabbit, {Hex(0xf4f1e6)})});
    FillRow(s, frontZone, r, front, 20, W - 20, 40, 120);
    return s;
}

// Lays out pyramids on the far layer first, then two dune strips, then three rows. The optional
// pond is registered between the back and middle rows, so its clear area can affect the middle and
// front rows but not the back row, which is already filled.
Scene Desert(Rng& r) {
    Scene s;
    const SkyLook look = r.Chance(0.6) ? SkyLook{Hex(0x5fa8e0), Hex(0xb5def3), Hex(0xfbe8c2), Hex(0xffd84a)}
                                       : SkyLook{Hex(0x6a6fb8), Hex(0xeaa68a), Hex(0xffd89a), Hex(0xffb347)};
    const double horizon = r.Range(355, 385);
    AddSky(s, look, horizon);
    const double sunY = r.Range(90, 140);
    const double sunX = r.Range(140, 940);
    AddSun(s, r, look, sunX, sunY, 1.0);
    const size_t sky = SkyZone(s, 60, 200, {CloudSpawner(), Birds(), Balloons()});
    Scatter(s, sky, r, r.Int(3, 5), 40);
    const size_t farZone = AddZone(s, Layer::Far, horizon + 8, horizon + 8, 0.75, 0.75,
                                   {KindSpawner(Kind::Pyramid, {Hex(0xe2b86a)}, {}, 0, 0.8, 1.1)});
    // The stretch for the pyramids is at least 300 wide, from 400 to 700, and at most 940, from 60
    // to 1000, so the left limit cannot pass the right one.
    const double pyramidsTo = r.Range(700, 1000);
    const double pyramidsFrom = r.Range(60, 400);
    FillRow(s, farZone, r, horizon + 8, pyramidsFrom, pyramidsTo, 40, 200);
    // The dunes go on Layer::Ground, apart from the pyramids on Layer::Far. The pyramids' baseline
    // at horizon + 8 lies just above the first dune line at horizon + 20, which lets the sand
    // cover their feet.
    AddGround(s, r, Kind::Dunes, Hex(0xf0cc86), Hex(0xf0cc86), horizon + 20, 40, 0, Layer::Ground);
    AddGround(s, r, Kind::Dunes, Hex(0xe9bd72), Hex(0xe9bd72), horizon + 80, 30, 0, Layer::Ground);
    const double back = horizon + 75, middle = horizon + 175, front = 670;
    const size_t backZone =
        AddZone(s, Layer::Objects, back, back, 0.72, 0.72,
                {KindSpawner(Kind::Cactus, {Hex(0x5c9f5a), Hex(0x6aa85a)}, {Hex(0xe86f9a)}),
                 KindSpawner(Kind::Palm, {Hex(0x5fa845)}, {Hex(0xa0703f)}),
                 KindSpawner(Kind::Camel, {Hex(0xc9955a), Hex(0xd9aa6a)}, {Hex(0xe5484d), Hex(0x3f86c8)}),
                 RockSpawner(Hex(0xc09a70))});
    FillRow(s, backZone, r, back, 20, W - 20, 40, 150);
    if (r.Chance(0.6)) {
        Item pond = Backdrop(Kind::Pond, Hex(0x5fb8d8), Hex(0xc9a86a));
        pond.x = r.Range(300, 780);
        // Placed relative to the middle row and not the horizon: with a horizon of 370 that row
        // stands at 545 and the pond at 525. Moving the row moves the pond with it.
        pond.y = middle - 20;
        pond.w = 130;
        pond.h = 26;
        pond.layer = Layer::Ground;
        s.Add(pond);
        s.keepClear.push_back(InkBounds(pond));
    }
    const size_t midZone =
        AddZone(s, Layer::Objects, middle, middle, 0.95, 0.95,
                {KindSpawner(Kind::Camel, {Hex(0xc9955a), Hex(0xd9aa6a)},
                             {Hex(0xe5484d), Hex(0x3f86c8), Hex(0x8a63c7)}),
                 KindSpawner(Kind::Cactus, {Hex(0x5c9f5a), Hex(0x4f8f4f)}, {Hex(0xe86f9a)}),
                 KindSpawner(Kind::Palm, {Hex(0x5fa845)}, {Hex(0xa0703f)}),
                 KindSpawner(Kind::Tent, {Hex(0xf4e6c8), Hex(0xe5704d)}, {Hex(0x8a63c7), Hex(0xe5484d)}),
                 PersonSpawner(), RockSpawner(Hex(0xc09a70))});
    FillRow(s, midZone, r, middle, 30, W - 30, 35, 110);
    const size_t frontZone =
        AddZone(s, Layer::Objects, front, front, 1.1, 1.1,
                {KindSpawner(Kind::Cactus, {Hex(0x5c9f5a), Hex(0x4f8f4f)}, {Hex(0xe86f9a)}),
                 KindSpawner(Kind::Camel, {Hex(0xc9955a)}, {Hex(0xe5484d), Hex(0x3f86c8)}),
                 RockSpawner(Hex(0xc09a70)), PersonSpawner(),
                 KindSpawner(Kind::Palm, {Hex(0x5fa845)}, {Hex(0xa0703f)}, 0.5, 0.8, 0.9)});
    FillRow(s, frontZone, r, front, 20, W - 20, 30, 110);
    return s;
}

// Sets the horizon higher than the other outdoor themes, at 300 to 330, to make room for both sea
// and sand. With a horizon of 310 the boats stand at 380, the sand begins at 480, and the rows on
// it stand at 570 and 685.
Scene Beach(Rng& r) {
    Scene s;
    const SkyLook look = PickSky(r);
    const double horizon = r.Range(300, 330);
    AddSky(s, look, horizon);
    const double sunY = r.Range(80, 120);
    const double sunX = r.Range(140, 940);
    AddSun(s, r, look, sunX, sunY, 0.85);
    const size_t sky = SkyZone(s, 50, 200, {CloudSpawner(), Seagulls(), Seagulls()});
    Scatter(s, sky, r, r.Int(4, 6), 36);
    Item sea = Backdrop(Kind::Sea, Hex(0x2f88c0), Hex(0x8fd6ec));
    sea.y = horizon;
    sea.detail = static_cast<uint32_t>(r.Next());
    s.Add(sea);
    const double boats = horizon + 70;
    const size_t boatZone = AddZone(s, Layer::Objects, boats, boats, 0.6, 0.6,
                                    {KindSpawner(Kind::SailBoat, kCars, {kWhite, Hex(0xe5484d)}),
                                     KindSpawner(Kind::MotorBoat, kCars, kBright)});
    // The wide spacing of 150 to 350 keeps the sea sparsely filled; the two rows on the sand are
    // packed much closer, at 20 to 80 and 30 to 100.
    FillRow(s, boatZone, r, boats, 40, W - 40, 150, 350);
    // Sand starts 100 below the boats' baseline, leaving open water between them and the shore.
    // Like the desert dunes it goes on Layer::Ground, so it is kept apart from the sea, which is a
    // backdrop.
    AddGround(s, r, Kind::Ground, Hex(0xf6dfa8), Hex(0xe9c987), horizon + 170, 16, 3, Layer::Ground);
    const double middle = horizon + 260, front = 685;
    const size_t midZone = AddZone(
        s, Layer::Objects, middle, middle, 0.98, 0.98,
        {KindSpawner(Kind::Umbrella, kBright, {kWhite}, 0), PersonSpawner(), PersonSpawner(),
         KindSpawner(Kind::Palm, {Hex(0x5fa845)}, {Hex(0xa0703f)}, 0.5, 0.9, 1.0),
         KindSpawner(Kind::Sandcastle, {Hex(0xe9c07a)}, kBright), KindSpawner(Kind::Towel, kBright, {kWhite}),
         KindSpawner(Kind::BeachBall, {Hex(0xe5484d)}, {Hex(0xf5cf3a)}, 0, 1.2, 1.4)});
    FillRow(s, midZone, r, middle, 20, W - 20, 20, 80);
    const size_t frontZone = AddZone(s, Layer::Objects, front, front, 1.12, 1.12,
                                     {KindSpawner(Kind::Sandcastle, {Hex(0xe9c07a)}, kBright),
                                      KindSpawner(Kind::Shell, {Hex(0xf6d3c8), Hex(0xf5e2b0)}),
                                      KindSpawner(Kind::Starfish, {Hex(0xf39a2b), Hex(0xe5484d)}),
                                      KindSpawner(Kind::Crab, {Hex(0xe5484d)}), PersonSpawner(),
                                      KindSpawner(Kind::Towel, kBright, {kWhite})});
    FillRow(s, frontZone, r, front, 20, W - 20, 30, 100);
    return s;
}

}  // namespace

// Returns string literals, so the pointer stays valid for the whole run and must not be freed.
// Count and values outside the enum give "?". With no default label, compilers that check switches
// over enums can point out a theme that lacks a name.
const char* ThemeName(Theme theme) {
    switch (theme) {
        case Theme::Countryside:
            return "countryside";
        case Theme::CityStreet:
            return "city street";
        case Theme::Harbour:
            return "harbour";
        case Theme::Kitchen:
            return "kitchen";
        case Theme::Underwater:
            return "underwater";
        case Theme::Space:
            return "space";
        case Theme::Farm:
            return "farm";
        case Theme::Forest:
            return "forest";
        case Theme::Snow:
            return "snow";
        case Theme::Desert:
            return "desert";
        case Theme::Beach:
            return "beach";
        case Theme::Count:
            break;
    }
    return "?";
}

// Runs the composer for the theme; the scene takes its random choices from r, so r is advanced by
// an amount that depends on the theme and the choices made. A new theme needs a case here and in
// ThemeName.
Scene ComposeScene(Theme theme, Rng& r) {
    switch (theme) {
        case Theme::Countryside:
            return Countryside(r);
        case Theme::CityStreet:
            return CityStreet(r);
        case Theme::Harbour:
            return Harbour(r);
        case Theme::Kitchen:
            return Kitchen(r);
        case Theme::Underwater:
            return Underwater(r);
        case Theme::Space:
            return Space(r);
        case Theme::Farm:
            return Farm(r);
        case Theme::Forest:
            return Forest(r);
        case Theme::Snow:
            return Snow(r);
        case Theme::Desert:
            return Desert(r);
        case Theme::Beach:
            return Beach(r);
        case Theme::Count:
            break;
    }
    // Reached for Count or a value outside the enum. The caller still gets a complete scene, a
    // countryside, although ThemeName answers "?" for the same value.
    return Countryside(r);
}

}  // namespace levelgen
