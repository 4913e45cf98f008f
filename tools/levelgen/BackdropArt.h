// Backdrops: sky, land, water, streets and rooms, drawn in picture coordinates.
#pragma once

#include "tools/levelgen/Item.h"
#include "tools/levelgen/Painter.h"

namespace levelgen {

// Paints one backdrop item per call from an Item's colours, geometry, seed and variant. The
// geometry fields are read differently by each painter: it.h can be a height, a ridge's amplitude
// or, for the glow, an opacity. Later calls cover earlier ones, so call them from the farthest
// layer to the nearest.
void DrawSky(Painter& p, const Item& it);
void DrawStars(Painter& p, const Item& it);
void DrawGlow(Painter& p, const Item& it);
void DrawHills(Painter& p, const Item& it);
void DrawMountains(Painter& p, const Item& it);
void DrawSkyline(Painter& p, const Item& it);
void DrawDunes(Painter& p, const Item& it);
void DrawSea(Painter& p, const Item& it);
void DrawGround(Painter& p, const Item& it);
void DrawFields(Painter& p, const Item& it);
void DrawRoad(Painter& p, const Item& it);
void DrawSidewalk(Painter& p, const Item& it);
void DrawPier(Painter& p, const Item& it);
void DrawWall(Painter& p, const Item& it);
void DrawFloor(Painter& p, const Item& it);
void DrawCounter(Painter& p, const Item& it);
void DrawRays(Painter& p, const Item& it);
void DrawSeaFloor(Painter& p, const Item& it);
void DrawMoonGround(Painter& p, const Item& it);
void DrawPath(Painter& p, const Item& it);
void DrawPond(Painter& p, const Item& it);
void DrawFence(Painter& p, const Item& it);

}  // namespace levelgen
