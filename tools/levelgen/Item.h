// One drawable thing in a level picture: what it is, where it stands and how it looks. The two copies of a
// picture are two lists of items that differ in five places.
#pragma once

#include <cstdint>

#include "tools/levelgen/Rgb.h"

namespace levelgen {

// The formatter does not settle on one layout for this list.
// clang-format off
#define LEVELGEN_KINDS(X)                                                                           \
    /* backdrops, drawn in picture coordinates */                                                   \
    X(Sky) X(Stars) X(Glow) X(Hills) X(Mountains) X(Skyline) X(Dunes) X(Sea) X(Ground) X(Fields)    \
    X(Road) X(Sidewalk) X(Pier) X(Wall) X(Floor) X(Counter) X(Rays) X(SeaFloor) X(MoonGround)       \
    X(Path) X(Pond) X(Fence)                                                                        \
    /* nature */                                                                                    \
    X(Tree) X(Bush) X(Flowers) X(Rock) X(Cloud) X(Sun) X(Moon) X(Mushroom) X(Cactus) X(Palm)        \
    X(Snowman) X(Seaweed) X(Coral) X(Starfish) X(Shell) X(Bubbles) X(Planet) X(Asteroid) X(Balloon) \
    X(HayBale) X(Campfire) X(Sandcastle) X(Umbrella) X(BeachBall) X(Towel)                          \
    /* buildings and street furniture */                                                            \
    X(House) X(Barn) X(Silo) X(Windmill) X(Shop) X(Tower) X(Lighthouse) X(Igloo) X(Tent) X(Pyramid) \
    X(LampPost) X(Bench) X(Mailbox) X(TrafficLight) X(Dome) X(Crate) X(Barrel) X(Chest) X(Anchor)   \
    X(Flag) X(Sled)                                                                                 \
    /* vehicles */                                                                                  \
    X(Car) X(Bus) X(Truck) X(Tractor) X(SailBoat) X(MotorBoat) X(Ship) X(Rocket) X(Ufo)             \
    X(Satellite) X(Submarine) X(Plane) X(Rover) X(Bicycle)                                          \
    /* people and animals */                                                                        \
    X(Person) X(Cat) X(Dog) X(Cow) X(Sheep) X(Pig) X(Chicken) X(Duck) X(Bird) X(Fish) X(Crab)       \
    X(Jellyfish) X(Turtle) X(Octopus) X(Penguin) X(Camel) X(Rabbit) X(Fox) X(Deer) X(Astronaut)     \
    X(Seagull) X(Horse)                                                                             \
    /* kitchen */                                                                                   \
    X(Window) X(Cabinet) X(Stove) X(Fridge) X(Pot) X(Pan) X(Kettle) X(Mug) X(Plates) X(FruitBowl)   \
    X(Bottle) X(Jar) X(Clock) X(PottedPlant) X(Lamp) X(Toaster) X(Vase) X(Table) X(Chair)           \
    X(Picture) X(Apple) X(Cake)
// clang-format on

enum class Kind : uint8_t {
#define LEVELGEN_KIND_ENUM(name) name,
    LEVELGEN_KINDS(LEVELGEN_KIND_ENUM)
#undef LEVELGEN_KIND_ENUM
        Count
};

// Drawing order: layer first, then depth (further back first), then creation order.
enum class Layer : uint8_t { Backdrop, Sky, Far, Middle, Ground, Objects, Front };

struct Item {
    Kind kind = Kind::Sky;
    // Where the item stands (for most objects the middle of its base) and how big it is.
    double x = 0;
    double y = 0;
    double scale = 1;
    bool mirrored = false;
    int variant = 0;
    Rgb main;
    Rgb second;
    Rgb third;
    // Optional parts, one bit each (what they are depends on the kind).
    uint32_t parts = 0;
    // Seed of the item's fixed inner details (window lights, spots), the same in both copies.
    uint32_t detail = 0;
    // Extents for backdrops and size parameters for objects that need them.
    double w = 0;
    double h = 0;
    Layer layer = Layer::Objects;
    double depth = 0;
    int seq = 0;
    // Whether this item may carry one of the five differences.
    bool targetable = false;
};

}  // namespace levelgen
