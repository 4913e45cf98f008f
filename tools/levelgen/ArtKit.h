// Small shared pieces of the object art (eyes, wheels, windows, leaves) so that all families match.
#pragma once

#include "tools/levelgen/Painter.h"
#include "tools/levelgen/Rgb.h"

namespace levelgen {

inline const Rgb kInk = Hex(0x2b2140);
inline const Rgb kWhite = Hex(0xfbfaf4);
inline const Rgb kGlass = Hex(0xa9dcf2);
inline const Rgb kLeaf = Hex(0x5fa845);
inline const Rgb kWood = Hex(0x9b6a3f);
inline const Rgb kMetal = Hex(0x8c95a3);
inline const Rgb kTyre = Hex(0x34303b);

// A round eye with a glint; r is the pupil radius.
void Eye(Painter& p, double x, double y, double r);
// A wheel with tyre and hub.
void Wheel(Painter& p, double x, double y, double r, Rgb hub);
// A framed window with a glass reflection; bars draws the cross.
void Pane(Painter& p, double x, double y, double w, double h, Rgb frame, Rgb glass, bool bars);
// A pointed leaf from (x, y) along angle (radians), length len.
void Leaf(Painter& p, double x, double y, double angle, double len, double width, Rgb c);
// Adds a closed teardrop / lens sub-path.
void LeafPath(Painter& p, double x, double y, double angle, double len, double width);
// A simple five-petal flower head.
void Blossom(Painter& p, double x, double y, double r, Rgb petals, Rgb heart);

}  // namespace levelgen
