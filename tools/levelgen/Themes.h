// The picture themes and the composer that turns a theme and a seed into a scene.
#pragma once

#include "tools/levelgen/Rng.h"
#include "tools/levelgen/Scene.h"

namespace levelgen {

enum class Theme {
    Countryside,
    CityStreet,
    Harbour,
    Kitchen,
    Underwater,
    Space,
    Farm,
    Forest,
    Snow,
    Desert,
    Beach,
    Count
};

const char* ThemeName(Theme theme);

Scene ComposeScene(Theme theme, Rng& r);

}  // namespace levelgen
