// A level picture before it is rendered: its items and the places where more of the same could stand.
#pragma once

#include <functional>
#include <vector>

#include "tools/levelgen/Image.h"
#include "tools/levelgen/Item.h"
#include "tools/levelgen/PixelBox.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {

inline constexpr int kPictureWidth = 1080;
inline constexpr int kPictureHeight = 720;

// Makes one item with its look; the caller places it.
using Spawner = std::function<Item(Rng&)>;

// A band of the picture where objects stand (or float), with the perspective scale at its top and bottom.
struct Zone {
    Layer layer = Layer::Objects;
    double yTop = 0;
    double yBottom = 0;
    double scaleTop = 1;
    double scaleBottom = 1;
    std::vector<Spawner> spawners;

    double ScaleAt(double y) const;
};

struct Scene {
    std::vector<Item> items;
    std::vector<Zone> zones;
    // Ink bounds of the objects (not backdrops) in the order they were added, for placing more.
    std::vector<PixelBox> objectBounds;
    // Ground where nothing may stand (ponds).
    std::vector<PixelBox> keepClear;
    int nextSeq = 0;

    Item& Add(Item item);
};

// Whether a is drawn before b.
bool DrawnBefore(const Item& a, const Item& b);

Image Render(const Scene& scene);

// The pixels an item can touch (a slight overestimate at anti-aliased edges).
PixelBox InkBounds(const Item& item);

}  // namespace levelgen
