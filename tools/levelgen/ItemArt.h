// What each kind of item is (its name, which changes suit it) and how it is drawn.
#pragma once

#include <cairo.h>

#include "tools/levelgen/Item.h"
#include "tools/levelgen/Painter.h"

namespace levelgen {

using DrawFn = void (*)(Painter&, const Item&);

enum class Motion : uint8_t { None, Sideways, Free };

struct KindTraits {
    const char* name = "";
    DrawFn draw = nullptr;
    // Backdrops are drawn in picture coordinates and never change.
    bool backdrop = false;
    bool mirrorable = false;
    // How many shapes a reshape can switch between (1: none).
    int variants = 1;
    // Names of the optional part bits, nullptr past the last.
    const char* parts[4] = {nullptr, nullptr, nullptr, nullptr};
    // What the main and second colours paint; nullptr when a recolour would not read as one.
    const char* mainName = nullptr;
    const char* secondName = nullptr;
    const char* thirdName = nullptr;
    Motion motion = Motion::Sideways;
    bool resizable = true;
};

const KindTraits& TraitsOf(Kind kind);

// Draws the item in picture coordinates.
void DrawItem(cairo_t* cr, const Item& item);

}  // namespace levelgen
