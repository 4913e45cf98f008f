// Kitchen furniture, appliances and tableware.
#pragma once

#include "tools/levelgen/Item.h"
#include "tools/levelgen/Painter.h"

namespace levelgen {

// Each kitchen kind has one drawing function here, all sharing the DrawFn signature so that
// BuildTable in ItemArt.cpp can store them as plain pointers. DrawItem calls them after moving the
// origin to the item's position and applying its scale and mirroring, so they draw around (0, 0)
// and need not apply x, y, scale or mirrored again.
void DrawWindow(Painter& p, const Item& it);
void DrawCabinet(Painter& p, const Item& it);
void DrawStove(Painter& p, const Item& it);
void DrawFridge(Painter& p, const Item& it);
void DrawPot(Painter& p, const Item& it);
void DrawPan(Painter& p, const Item& it);
void DrawKettle(Painter& p, const Item& it);
void DrawMug(Painter& p, const Item& it);
void DrawPlates(Painter& p, const Item& it);
void DrawFruitBowl(Painter& p, const Item& it);
void DrawBottle(Painter& p, const Item& it);
void DrawJar(Painter& p, const Item& it);
void DrawClock(Painter& p, const Item& it);
void DrawPottedPlant(Painter& p, const Item& it);
void DrawLamp(Painter& p, const Item& it);
void DrawToaster(Painter& p, const Item& it);
void DrawVase(Painter& p, const Item& it);
void DrawTable(Painter& p, const Item& it);
void DrawChair(Painter& p, const Item& it);
void DrawPicture(Painter& p, const Item& it);
void DrawApple(Painter& p, const Item& it);
void DrawCake(Painter& p, const Item& it);

}  // namespace levelgen
