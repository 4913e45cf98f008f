// Buildings, street furniture and props that stand on the ground.
#pragma once

#include "tools/levelgen/Item.h"
#include "tools/levelgen/Painter.h"

namespace levelgen {

// Declares one drawing function for each kind of ground item, such as houses, lamp posts and
// crates. They share one signature, so a single function pointer type fits them all. The Item is
// read only, the Painter is passed by reference to be drawn on, and nothing is returned, so a
// caller gets no failure report.
void DrawHouse(Painter& p, const Item& it);
void DrawBarn(Painter& p, const Item& it);
void DrawSilo(Painter& p, const Item& it);
void DrawWindmill(Painter& p, const Item& it);
void DrawShop(Painter& p, const Item& it);
void DrawTower(Painter& p, const Item& it);
void DrawLighthouse(Painter& p, const Item& it);
void DrawIgloo(Painter& p, const Item& it);
void DrawTent(Painter& p, const Item& it);
void DrawPyramid(Painter& p, const Item& it);
void DrawLampPost(Painter& p, const Item& it);
void DrawBench(Painter& p, const Item& it);
void DrawMailbox(Painter& p, const Item& it);
void DrawTrafficLight(Painter& p, const Item& it);
void DrawDome(Painter& p, const Item& it);
void DrawCrate(Painter& p, const Item& it);
void DrawBarrel(Painter& p, const Item& it);
void DrawChest(Painter& p, const Item& it);
void DrawAnchor(Painter& p, const Item& it);
void DrawFlag(Painter& p, const Item& it);
void DrawSled(Painter& p, const Item& it);

}  // namespace levelgen
