// Plants, rocks, sky bodies and other natural things (plus a few beach props).
#pragma once

#include "tools/levelgen/Item.h"
#include "tools/levelgen/Painter.h"

namespace levelgen {

// Painting functions with one shared contract: each draws in p's current coordinates around the
// origin, so the caller positions and scales p beforehand. They add to the current path without
// clearing it, so it must be empty on entry. The item's variant, colours, parts and detail are
// read only where a function uses them, and an unlisted variant falls through to a default form.
void DrawTree(Painter& p, const Item& it);
void DrawBush(Painter& p, const Item& it);
void DrawFlowers(Painter& p, const Item& it);
void DrawRock(Painter& p, const Item& it);
void DrawCloud(Painter& p, const Item& it);
void DrawSun(Painter& p, const Item& it);
void DrawMoon(Painter& p, const Item& it);
void DrawMushroom(Painter& p, const Item& it);
void DrawCactus(Painter& p, const Item& it);
void DrawPalm(Painter& p, const Item& it);
void DrawSnowman(Painter& p, const Item& it);
void DrawSeaweed(Painter& p, const Item& it);
void DrawCoral(Painter& p, const Item& it);
void DrawStarfish(Painter& p, const Item& it);
void DrawShell(Painter& p, const Item& it);
void DrawBubbles(Painter& p, const Item& it);
void DrawPlanet(Painter& p, const Item& it);
void DrawAsteroid(Painter& p, const Item& it);
void DrawBalloon(Painter& p, const Item& it);
void DrawHayBale(Painter& p, const Item& it);
void DrawCampfire(Painter& p, const Item& it);
void DrawSandcastle(Painter& p, const Item& it);
void DrawUmbrella(Painter& p, const Item& it);
void DrawBeachBall(Painter& p, const Item& it);
void DrawTowel(Painter& p, const Item& it);

}  // namespace levelgen
