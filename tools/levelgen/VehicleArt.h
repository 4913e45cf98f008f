// Vehicles on roads, on water, in the air and in space. They face right before mirroring.
#pragma once

#include "tools/levelgen/Item.h"
#include "tools/levelgen/Painter.h"

namespace levelgen {

void DrawCar(Painter& p, const Item& it);
void DrawBus(Painter& p, const Item& it);
void DrawTruck(Painter& p, const Item& it);
void DrawTractor(Painter& p, const Item& it);
void DrawSailBoat(Painter& p, const Item& it);
void DrawMotorBoat(Painter& p, const Item& it);
void DrawShip(Painter& p, const Item& it);
void DrawRocket(Painter& p, const Item& it);
void DrawUfo(Painter& p, const Item& it);
void DrawSatellite(Painter& p, const Item& it);
void DrawSubmarine(Painter& p, const Item& it);
void DrawPlane(Painter& p, const Item& it);
void DrawRover(Painter& p, const Item& it);
void DrawBicycle(Painter& p, const Item& it);

}  // namespace levelgen
