// People and animals as simple shapes. Animals face right before mirroring.
#pragma once

#include "tools/levelgen/Item.h"
#include "tools/levelgen/Painter.h"

namespace levelgen {

// Declares one drawing routine per creature, all with the same signature, so a caller can pick any
// of them through one function-pointer type. The painter is taken by non-const reference because
// drawing acts on it, while the item is const, so it cannot be changed through that reference.
// Nothing is returned: the result is what lands on the painter.
void DrawPerson(Painter& p, const Item& it);
void DrawCat(Painter& p, const Item& it);
void DrawDog(Painter& p, const Item& it);
void DrawCow(Painter& p, const Item& it);
void DrawSheep(Painter& p, const Item& it);
void DrawPig(Painter& p, const Item& it);
void DrawChicken(Painter& p, const Item& it);
void DrawDuck(Painter& p, const Item& it);
void DrawBird(Painter& p, const Item& it);
void DrawFish(Painter& p, const Item& it);
void DrawCrab(Painter& p, const Item& it);
void DrawJellyfish(Painter& p, const Item& it);
void DrawTurtle(Painter& p, const Item& it);
void DrawOctopus(Painter& p, const Item& it);
void DrawPenguin(Painter& p, const Item& it);
void DrawCamel(Painter& p, const Item& it);
void DrawRabbit(Painter& p, const Item& it);
void DrawFox(Painter& p, const Item& it);
void DrawDeer(Painter& p, const Item& it);
void DrawAstronaut(Painter& p, const Item& it);
void DrawSeagull(Painter& p, const Item& it);
void DrawHorse(Painter& p, const Item& it);

}  // namespace levelgen
