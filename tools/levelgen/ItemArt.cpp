// The table of kinds and the one entry point that draws any item.
#include "tools/levelgen/ItemArt.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "tools/levelgen/BackdropArt.h"
#include "tools/levelgen/BuildingArt.h"
#include "tools/levelgen/CreatureArt.h"
#include "tools/levelgen/IndoorArt.h"
#include "tools/levelgen/NatureArt.h"
#include "tools/levelgen/VehicleArt.h"

namespace levelgen {

namespace {

// Looks up how each kind of item is drawn and which changes suit it, and draws items through that
// lookup. BuildTable fills one array indexed by the numeric value of Kind, using Backdrop for
// kinds drawn in picture coordinates and Object for the rest. TraitsOf builds the array on its
// first call and hands out references into it. DrawItem takes the entry, sets up the cairo
// transform and outline width, calls the stored function and then restores the graphics state,
// leaving the current path empty.
constexpr size_t kKindCount = static_cast<size_t>(Kind::Count);

// Makes an entry that offers no change. Motion and resizing are switched off here, while
// mirroring, variants, parts and colour names rely on the KindTraits defaults, so altering those
// defaults would reach the backdrops too.
KindTraits Backdrop(const char* name, DrawFn draw) {
    KindTraits t;
    t.name = name;
    t.draw = draw;
    t.backdrop = true;
    t.motion = Motion::None;
    t.resizable = false;
    return t;
}

// The calls in BuildTable fill this by position, so the order of the fields matters. The tree's
// list gives no mirroring, 3 variants, the parts "fruit" and "snow" and the main colour "leaves",
// and the rest keep their defaults. Swapping main and second would still compile, as both are
// plain strings, but would mislabel the colours.
struct Spec {
    const char* name;
    DrawFn draw;
    bool mirror = false;
    int variants = 1;
    // Slots that are not listed stay null, which marks the end of the names; {} in a call means no
    // parts at all. A fifth name does not compile.
    std::array<const char*, 4> parts = {nullptr, nullptr, nullptr, nullptr};
    const char* main = nullptr;
    const char* second = nullptr;
    const char* third = nullptr;
    Motion motion = Motion::Sideways;
};

// Turns a Spec into a table entry. It never touches backdrop or resizable, which keep their
// defaults of false and true, so each kind made here can be resized and is drawn under the item's
// own transform.
KindTraits Object(const Spec& s) {
    KindTraits t;
    t.name = s.name;
    t.draw = s.draw;
    t.mirrorable = s.mirror;
    t.variants = s.variants;
    // Copies all four slots, nulls included. The target is a plain array of four, so the array in
    // Spec must not grow unless KindTraits::parts grows with it, or the copy would run past the
    // end.
    std::copy(s.parts.begin(), s.parts.end(), t.parts);
    t.mainName = s.main;
    t.secondName = s.second;
    t.thirdName = s.third;
    t.motion = s.motion;
    return t;
}

// Each entry starts at its defaults, with a null draw, and is then filled by enum value, so the
// set calls need not follow the order of LEVELGEN_KINDS. Setting a kind twice keeps the later
// entry.
std::array<KindTraits, kKindCount> BuildTable() {
    std::array<KindTraits, kKindCount> t{};
    auto set = [&t](Kind k, KindTraits v) { t[static_cast<size_t>(k)] = v; };
    const Motion F = Motion::Free;

    set(Kind::Sky, Backdrop("sky", DrawSky));
    set(Kind::Stars, Backdrop("stars", DrawStars));
    set(Kind::Glow, Backdrop("glow", DrawGlow));
    set(Kind::Hills, Backdrop("hills", DrawHills));
    set(Kind::Mountains, Backdrop("mountains", DrawMountains));
    set(Kind::Skyline, Backdrop("skyline", DrawSkyline));
    set(Kind::Dunes, Backdrop("dunes", DrawDunes));
    set(Kind::Sea, Backdrop("sea", DrawSea));
    set(Kind::Ground, Backdrop("ground", DrawGround));
    set(Kind::Fields, Backdrop("fields", DrawFields));
    set(Kind::Road, Backdrop("road", DrawRoad));
    set(Kind::Sidewalk, Backdrop("sidewalk", DrawSidewalk));
    set(Kind::Pier, Backdrop("pier", DrawPier));
    set(Kind::Wall, Backdrop("wall", DrawWall));
    set(Kind::Floor, Backdrop("floor", DrawFloor));
    set(Kind::Counter, Backdrop("counter", DrawCounter));
    set(Kind::Rays, Backdrop("light rays", DrawRays));
    set(Kind::SeaFloor, Backdrop("sea floor", DrawSeaFloor));
    set(Kind::MoonGround, Backdrop("moon ground", DrawMoonGround));
    set(Kind::Path, Backdrop("path", DrawPath));
    set(Kind::Pond, Backdrop("pond", DrawPond));
    set(Kind::Fence, Backdrop("fence", DrawFence));

    set(Kind::Tree, Object({"tree", DrawTree, false, 3, {"fruit", "snow"}, "leaves"}));
    set(Kind::Bush, Object({"bush", DrawBush, false, 1, {"flowers"}, "leaves", "flowers"}));
    set(Kind::Flowers, Object({"flowers", DrawFlowers, false, 1, {}, "petals"}));
    set(Kind::Rock, Object({"rock", DrawRock, false, 3}));
    set(Kind::Cloud, Object({"cloud", DrawCloud, false, 2, {}, nullptr, nullptr, nullptr, F}));
    set(Kind::Sun, Object({"sun", DrawSun, false, 1, {"rays"}, nullptr, nullptr, nullptr, F}));
    set(Kind::Moon, Object({"moon", DrawMoon, true, 2, {}, nullptr, nullptr, nullptr, F}));
    set(Kind::Mushroom, Object({"mushroom", DrawMushroom, false, 2, {"spots"}, "cap"}));
    set(Kind::Cactus, Object({"cactus", DrawCactus, true, 3}));
    set(Kind::Palm, Object({"palm tree", DrawPalm, true, 1, {"coconuts"}, "leaves"}));
    set(Kind::Snowman, Object({"snowman", DrawSnowman, false, 1, {"hat"}, nullptr, "scarf"}));
    set(Kind::Seaweed, Object({"seaweed", DrawSeaweed, false, 1, {}, "fronds"}));
    set(Kind::Coral, Object({"coral", DrawCoral, false, 2, {}, "coral"}));
    set(Kind::Starfish, Object({"starfish", DrawStarfish, false, 1, {}, "colour"}));
    set(Kind::Shell, Object({"shell", DrawShell, false, 1, {}, "colour"}));
    set(Kind::Bubbles, Object({"bubbles", DrawBubbles, false, 1, {}, nullptr, nullptr, nullptr, F}));
    set(Kind::Planet, Object({"planet", DrawPlanet, false, 3, {}, "surface", "rings", nullptr, F}));
    set(Kind::Asteroid, Object({"asteroid", DrawAsteroid, false, 1, {}, nullptr, nullptr, nullptr, F}));
    set(Kind::Balloon,
        Object({"hot-air balloon", DrawBalloon, false, 1, {}, "envelope", "stripes", nullptr, F}));
    set(Kind::HayBale, Object({"hay bale", DrawHayBale, true}));
    set(Kind::Campfire, Object({"campfire", DrawCampfire}));
    set(Kind::Sandcastle, Object({"sandcastle", DrawSandcastle, false, 1, {"flag"}}));
    set(Kind::Umbrella, Object({"beach umbrella", DrawUmbrella, false, 1, {}, "stripes", "panels"}));
    set(Kind::BeachBall, Object({"beach ball", DrawBeachBall}));
    set(Kind::Towel, Object({"towel", DrawTowel, false, 1, {}, "towel", "stripes"}));

    set(Kind::House,
        Object({"house", DrawHouse, true, 3, {"chimney", "round window", "flower box"}, "walls", "roof"}));
    set(Kind::Barn, Object({"barn", DrawBarn, false, 1, {"weathervane"}, "walls", "roof"}));
    set(Kind::Silo, Object({"silo", DrawSilo, false, 1, {}, "walls", "dome"}));
    set(Kind::Windmill, Object({"windmill", DrawWindmill, false, 2, {}, "tower", "cap"}));
    set(Kind::Shop,
        Object({"shop", DrawShop, true, 1, {"sign lights", "plant"}, "awning", nullptr, "walls"}));
    set(Kind::Tower, Object({"block of flats", DrawTower, false, 2, {"water tank", "antenna"}, "walls"}));
    set(Kind::Lighthouse, Object({"lighthouse", DrawLighthouse, false, 1, {"light beam"}, "stripes"}));
    set(Kind::Igloo, Object({"igloo", DrawIgloo, true}));
    set(Kind::Tent, Object({"tent", DrawTent, true, 1, {}, "canvas"}));
    set(Kind::Pyramid, Object({"pyramid", DrawPyramid}));
    set(Kind::LampPost, Object({"lamp post", DrawLampPost, false, 2, {"glow"}}));
    set(Kind::Bench, Object({"bench", DrawBench, false, 1, {}, "seat"}));
    set(Kind::Mailbox, Object({"mailbox", DrawMailbox, false, 1, {"flag"}, "box"}));
    set(Kind::TrafficLight, Object({"traffic light", DrawTrafficLight, false, 3}));
    set(Kind::Dome, Object({"base dome", DrawDome, true, 1, {}, nullptr, "glass"}));
    set(Kind::Crate, Object({"crate", DrawCrate, false, 1, {}, "wood"}));
    set(Kind::Barrel, Object({"barrel", DrawBarrel, false, 1, {}, "wood"}));
    set(Kind::Chest, Object({"treasure chest", DrawChest, false, 1, {"gold"}, "wood"}));
    set(Kind::Anchor, Object({"anchor", DrawAnchor, false, 1, {}, "metal"}));
    set(Kind::Flag, Object({"flag", DrawFlag, true, 1, {}, "flag", "stripe"}));
    set(Kind::Sled, Object({"sled", DrawSled, true, 1, {}, "seat"}));

    set(Kind::Car, Object({"car", DrawCar, true, 3, {"stripe"}, "body"}));
    set(Kind::Bus, Object({"bus", DrawBus, true, 1, {}, "body", "stripe"}));
    set(Kind::Truck, Object({"truck", DrawTruck, true, 1, {"logo"}, "cab", "box"}));
    set(Kind::Tractor, Object({"tractor", DrawTractor, true, 1, {}, "body"}));
    set(Kind::SailBoat, Object({"sailing boat", DrawSailBoat, true, 2, {}, "hull", "sails"}));
    set(Kind::MotorBoat, Object({"motor boat", DrawMotorBoat, true, 1, {}, "hull", "stripe"}));
    set(Kind::Ship, Object({"ship", DrawShip, true, 1, {}, "hull", "funnel"}));
    set(Kind::Rocket,
        Object({"rocket", DrawRocket, false, 2, {"flame"}, "body", "nose and fins", nullptr, F}));
    set(Kind::Ufo, Object({"flying saucer", DrawUfo, false, 1, {"beam"}, "saucer", "lights", nullptr, F}));
    set(Kind::Satellite, Object({"satellite", DrawSatellite, false, 1, {}, "body", "panels", nullptr, F}));
    set(Kind::Submarine,
        Object({"submarine", DrawSubmarine, true, 1, {"lamp"}, "hull", nullptr, nullptr, F}));
    set(Kind::Plane, Object({"plane", DrawPlane, true, 1, {}, "body", "wings", nullptr, F}));
    set(Kind::Rover, Object({"rover", DrawRover, true, 1, {}, "body"}));
    set(Kind::Bicycle, Object({"bicycle", DrawBicycle, true, 1, {}, "frame"}));

    set(Kind::Person, Object({"person", DrawPerson, true, 3, {"cap", "balloon"}, "top", "trousers"}));
    set(Kind::Cat, Object({"cat", DrawCat, true, 1, {"stripes"}, "fur"}));
    set(Kind::Dog, Object({"dog", DrawDog, true, 1, {"collar"}, "coat"}));
    set(Kind::Cow, Object({"cow", DrawCow, true, 1, {"bell"}}));
    set(Kind::Sheep, Object({"sheep", DrawSheep, true, 1, {}, "wool", "face"}));
    set(Kind::Pig, Object({"pig", DrawPig, true, 1, {"mud"}}));
    set(Kind::Chicken, Object({"chicken", DrawChicken, true, 1, {}, "feathers"}));
    set(Kind::Duck, Object({"duck", DrawDuck, true, 1, {}, "body", "head"}));
    set(Kind::Bird, Object({"bird", DrawBird, true, 1, {}, "feathers", "wings"}));
    set(Kind::Fish, Object({"fish", DrawFish, true, 3, {"stripes"}, "scales", "fins", nullptr, F}));
    set(Kind::Crab, Object({"crab", DrawCrab, false, 1, {}, "shell"}));
    set(Kind::Jellyfish, Object({"jellyfish", DrawJellyfish, false, 1, {}, "bell", nullptr, nullptr, F}));
    set(Kind::Turtle, Object({"turtle", DrawTurtle, true, 1, {}, "shell", nullptr, nullptr, F}));
    set(Kind::Octopus, Object({"octopus", DrawOctopus, false, 1, {}, "skin"}));
    set(Kind::Penguin, Object({"penguin", DrawPenguin, true, 1, {"scarf"}, nullptr, "scarf"}));
    set(Kind::Camel, Object({"camel", DrawCamel, true, 2, {"blanket"}, nullptr, "blanket"}));
    set(Kind::Rabbit, Object({"rabbit", DrawRabbit, true, 1, {}, "fur"}));
    set(Kind::Fox, Object({"fox", DrawFox, true}));
    set(Kind::Deer, Object({"deer", DrawDeer, true, 1, {"antlers"}}));
    set(Kind::Astronaut, Object({"astronaut", DrawAstronaut, true, 1, {}, nullptr, nullptr, "visor"}));
    set(Kind::Seagull, Object({"seagull", DrawSeagull, false, 1, {}, nullptr, nullptr, nullptr, F}));
    set(Kind::Horse, Object({"horse", DrawHorse, true, 1, {}, "coat", "mane"}));

    set(Kind::Window, Object({"window", DrawWindow, false, 1, {"curtains"}, "curtains"}));
    set(Kind::Cabinet, Object({"cupboard", DrawCabinet, false, 2, {}, "doors"}));
    set(Kind::Stove, Object({"stove", DrawStove, false, 1, {"oven light"}, "body"}));
    set(Kind::Fridge, Object({"fridge", DrawFridge, false, 1, {"magnets"}, "body"}));
    set(Kind::Pot, Object({"pot", DrawPot, false, 1, {"steam"}, "pot"}));
    set(Kind::Pan, Object({"frying pan", DrawPan, true, 1, {"egg"}, "pan"}));
    set(Kind::Kettle, Object({"kettle", DrawKettle, true, 1, {}, "kettle"}));
    set(Kind::Mug, Object({"mug", DrawMug, true, 1, {"heart", "steam"}, "mug"}));
    set(Kind::Plates, Object({"stack of plates", DrawPlates, false, 2}));
    set(Kind::FruitBowl, Object({"fruit bowl", DrawFruitBowl, false, 1, {"bananas"}, "bowl"}));
    set(Kind::Bottle, Object({"bottle", DrawBottle, false, 1, {}, "glass", "label"}));
    set(Kind::Jar, Object({"jar", DrawJar, false, 1, {}, "jam", "lid"}));
    set(Kind::Clock, Object({"clock", DrawClock, false, 3, {}, "frame"}));
    set(Kind::PottedPlant, Object({"pot plant", DrawPottedPlant, false, 3, {}, "pot", "flowers"}));
    set(Kind::Lamp, Object({"lamp", DrawLamp, false, 1, {"light"}, "shade"}));
    set(Kind::Toaster, Object({"toaster", DrawToaster, true, 1, {"toast"}, "toaster"}));
    set(Kind::Vase, Object({"vase", DrawVase, false, 2, {}, "vase", "flowers"}));
    set(Kind::Table, Object({"table", DrawTable, false, 1, {"tablecloth"}, "wood", "cloth"}));
    set(Kind::Chair, Object({"chair", DrawChair, true, 2, {}, "wood", "cushion"}));
    set(Kind::Picture, Object({"picture", DrawPicture, false, 3, {}, "frame"}));
    set(Kind::Apple, Object({"apple", DrawApple, false, 1, {}, "apple"}));
    set(Kind::Cake, Object({"cake", DrawCake, false, 1, {"cherry", "candles"}, "icing", "sponge"}));

    // A kind added to LEVELGEN_KINDS but not set above still has a null draw, which DrawItem would
    // call through. This check stops the program when the table is first used, whichever kind was
    // asked for. The number printed is the position in the list counted from zero: 0 is Sky, 1 is
    // Stars, 2 is Glow.
    for (size_t i = 0; i < kKindCount; ++i) {
        if (t[i].draw == nullptr) {
            std::fprintf(stderr, "levelgen: kind %zu has no art\n", i);
            std::abort();
        }
    }
    return t;
}

// Lets an object's outline grow with its scale, but only between scales 0.4 and 1.4. A scale of 1
// gives 1.8, while 0.25 gives 1.05 and is raised to 1.2, and 2 gives 2.8 and is cut to 2.2.
double OutlineWidthFor(const Item& item, const KindTraits& traits) {
    if (traits.backdrop) return 1.6;
    return std::clamp(0.8 + item.scale, 1.2, 2.2);
}

}  // namespace

// The table is a function-local static, built once on the first call, and C++ makes that
// initialisation thread-safe. Callers may keep the reference, since the table lives until the
// program exits. Kind::Count is not a valid argument: it would index one past the end, and
// operator[] does not check.
const KindTraits& TraitsOf(Kind kind) {
    static const std::array<KindTraits, kKindCount> table = BuildTable();
    return table[static_cast<size_t>(kind)];
}

// Gives objects a local coordinate system with (0, 0) where the item stands. With x = 100, y = 50,
// scale 2 and mirrored set, the local point (3, -4) lands at (100 - 6, 50 - 8) = (94, 42).
// Backdrops skip the transform and work in picture coordinates.
void DrawItem(cairo_t* cr, const Item& item) {
    const KindTraits& traits = TraitsOf(item.kind);
    cairo_save(cr);
    // The current path is not part of what cairo_save stores, so anything the caller left in it is
    // dropped here before it can join the item's first shape.
    cairo_new_path(cr);
    if (!traits.backdrop) {
        cairo_translate(cr, item.x, item.y);
        // Translating first keeps x and y in picture units; with the calls swapped, both would be
        // multiplied by the scale and x negated when mirrored. The scale must not be zero, because
        // cairo then puts the context into an error state and later drawing on it has no effect.
        cairo_scale(cr, item.mirrored ? -item.scale : item.scale, item.scale);
    }
    Painter painter(cr, OutlineWidthFor(item, traits));
    traits.draw(painter, item);
    // cairo_restore does not bring back or clear the path, so leftovers are removed here and
    // whoever draws next starts with an empty one.
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace levelgen
