// Vehicle art around the middle of the base (boats: the waterline; flying things: their middle).
#include "tools/levelgen/VehicleArt.h"

#include <cmath>

#include "tools/levelgen/ArtKit.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {

namespace {

// Bits of parts count from 0, so a value of 5 switches on parts 0 and 2. The art here tests bit 0
// alone, and what it stands for differs from one vehicle to the next.
bool Has(const Item& it, int bit) { return (it.parts >> bit) & 1u; }

// Takes the outer edges of the body and lets each lamp stick out by one unit. For the car, with
// edges 78 and -78, the front lamp covers 71 to 79 and the rear one -79 to -72. y is the top of
// both lamps.
void Lights(Painter& p, double frontX, double backX, double y) {
    p.RoundRect(frontX - 7, y, 8, 7, 3);
    p.Flat(Hex(0xffe066));
    p.RoundRect(backX - 1, y, 7, 7, 3);
    p.Flat(Hex(0xe8483f));
}

}  // namespace

// Ground is y 0 and up is negative. The variant picks the cabin, with every value but 0 and 1
// sharing the last shape, while the strip behind that cabin asks for exactly 2. A new variant
// therefore has to be considered in both places.
void DrawCar(Painter& p, const Item& it) {
    p.Shadow(0, 0, 80, 8);
    // Cabin first so the body's outline covers its lower edge.
    if (it.variant == 0) {
        p.Poly({-46, -44, -30, -78, 28, -78, 50, -44});
        p.Shade(it.main, -78, -44);
        // Both panes go into one path before the shared Shade. The gap from x -2 to 4 is left in
        // the cabin's colour and reads as a door pillar.
        p.Poly({-36, -46, -24, -72, -2, -72, -2, -46});
        p.Poly({4, -46, 4, -72, 24, -72, 40, -46});
        p.Shade(kGlass, -72, -46);
    } else if (it.variant == 1) {
        p.Poly({-72, -44, -68, -84, 30, -84, 56, -44});
        p.Shade(it.main, -84, -44);
        p.Poly({-60, -48, -58, -76, -20, -76, -20, -48});
        p.Poly({-12, -48, -12, -76, 26, -76, 44, -48});
        p.Shade(kGlass, -76, -48);
    } else {
        p.Poly({-2, -44, 6, -80, 40, -80, 60, -44});
        p.Shade(it.main, -80, -44);
        p.Poly({10, -48, 14, -74, 36, -74, 50, -48});
        p.Shade(kGlass, -74, -48);
    }
    p.RoundRect(-78, -50, 156, 34, 12);
    p.Shade(it.main, -50, -16);
    if (Has(it, 0)) {
        p.Rect(-74, -38, 148, 7);
        p.Flat(it.second);
    }
    if (it.variant == 2) {
        p.Rect(-70, -50, 60, 6);
        p.Flat(Darker(it.main, 0.25));
    }
    Lights(p, 78, -78, -44);
    // The centre sits one radius above the ground, so y -16 goes with radius 16; change both
    // together. Wheels come last to overlap the lower edge of the body.
    Wheel(p, -46, -16, 16, kMetal);
    Wheel(p, 46, -16, 16, kMetal);
}

void DrawBus(Painter& p, const Item& it) {
    p.Shadow(0, 0, 124, 9);
    p.RoundRect(-120, -112, 240, 94, 16);
    p.Shade(it.main, -112, -18);
    p.Rect(-120, -50, 240, 10);
    p.Flat(it.second);
    // Panes step by 38 and are 28 wide: the first starts at -108 and the fifth ends at 72, which
    // leaves 14 units before the taller front pane at 86.
    for (int i = 0; i < 5; ++i) Pane(p, -108 + i * 38, -98, 28, 30, Darker(it.main, 0.15), kGlass, false);
    Pane(p, 86, -100, 24, 46, Darker(it.main, 0.15), kGlass, false);
    // Comes after the coloured stripe, so it hides the stripe between x 86 and 110 and the door
    // looks whole.
    p.Rect(86, -50, 24, 30);
    p.Flat(Darker(it.main, 0.2));
    Lights(p, 120, -120, -36);
    Wheel(p, -76, -18, 18, kMetal);
    Wheel(p, 76, -18, 18, kMetal);
}

void DrawTruck(Painter& p, const Item& it) {
    p.Shadow(0, 0, 110, 9);
    p.RoundRect(-106, -120, 150, 100, 6);
    p.Shade(it.second, -120, -20);
    if (Has(it, 0)) {
        // The badge is centred on the load box: -106 + 150 / 2 = -31.
        p.Circle(-31, -72, 24);
        p.Ball(Hex(0xf2c14e), -31, -72, 24);
        p.Poly({-44, -66, -31, -88, -18, -66});
        p.Fill(kWhite);
    }
    p.Poly({48, -20, 48, -96, 82, -96, 104, -62, 104, -20});
    p.Shade(it.main, -96, -20);
    p.Poly({56, -64, 56, -88, 78, -88, 94, -64});
    p.Shade(kGlass, -88, -64);
    // The box ends at x 44 and the cab starts at 48. This bar runs under both, bridges the gap and
    // covers their lower edges at y -20, so it has to follow them.
    p.Rect(-106, -26, 212, 8);
    p.Fill(Hex(0x4a4f5c));
    Lights(p, 104, -106, -40);
    Wheel(p, -70, -18, 18, kMetal);
    Wheel(p, -28, -18, 18, kMetal);
    Wheel(p, 76, -18, 18, kMetal);
}

void DrawTractor(Painter& p, const Item& it) {
    p.Shadow(0, 0, 80, 9);
    // The pipe starts at y -58, below the top of the bonnet at -66, so the bonnet drawn later
    // hides its foot.
    p.Line(34, -58, 34, -96, 6, Hex(0x4a4f5c));
    p.Poly({-46, -60, -44, -118, 0, -118, 4, -60});
    p.Shade(it.main, -118, -60);
    Pane(p, -36, -110, 30, 40, it.main, kGlass, false);
    p.RoundRect(-50, -66, 116, 40, 8);
    p.Shade(it.main, -66, -26);
    p.Rect(30, -60, 28, 22);
    p.Flat(Darker(it.main, 0.2));
    // Rear and front wheels differ in size but both rest on y 0: -36 + 36 and -20 + 20.
    Wheel(p, -32, -36, 36, Hex(0xf2c14e));
    Wheel(p, 48, -20, 20, Hex(0xf2c14e));
}

void DrawSailBoat(Painter& p, const Item& it) {
    // The mast goes down to y -12, behind the hull whose deck is at -24. The hull must be painted
    // later to hide the foot.
    p.Line(0, -12, 0, -150, 4, kWood);
    p.Poly({4, -146, 4, -26, 70, -26});
    p.Shade(it.second, -146, -26);
    if (it.variant == 1) {
        p.Poly({-4, -136, -4, -30, -54, -30});
        p.Shade(Lighter(it.second, 0.15), -136, -30);
    }
    // The curved hull is laid straight into the painter's cairo path, which the next Shade then
    // paints. It reaches from 24 above the waterline to 10 below it.
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -80, -24);
    cairo_line_to(cr, 84, -24);
    cairo_curve_to(cr, 70, 6, 40, 10, 0, 10);
    cairo_curve_to(cr, -40, 10, -66, 6, -80, -24);
    cairo_close_path(cr);
    p.Shade(it.main, -24, 10);
    p.Rect(-76, -20, 156, 5);
    p.Flat(kWhite, 0.8);
}

void DrawMotorBoat(Painter& p, const Item& it) {
    // The cabin's base at y -22 lies below the deck at -26, so the hull has to be drawn over it.
    // The windows stop at -28 and stay clear of the hull.
    p.Poly({-40, -22, -34, -52, 20, -52, 36, -22});
    p.Shade(kWhite, -52, -22);
    p.Poly({-26, -28, -22, -46, 0, -46, 0, -28});
    p.Poly({6, -28, 6, -46, 17, -46, 26, -28});
    p.Shade(kGlass, -46, -28);
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -76, -26);
    cairo_line_to(cr, 92, -26);
    cairo_curve_to(cr, 70, 2, 40, 8, -10, 8);
    cairo_line_to(cr, -70, 8);
    cairo_close_path(cr);
    p.Shade(it.main, -26, 8);
    p.Rect(-72, -14, 150, 5);
    p.Flat(it.second);
}

void DrawShip(Painter& p, const Item& it) {
    // Seeding from the item's own detail gives the same container colours each time the item is
    // drawn. One colour is drawn per box, row by row, so changing the loops or their order
    // recolours existing ships.
    Rng r(it.detail);
    const Rgb boxes[5] = {Hex(0xe05a47), Hex(0x3f86c8), Hex(0xf0b43c), Hex(0x4fae6a), Hex(0x8a63c7)};
    for (int row = 0; row < 2; ++row) {
        for (int c = 0; c < 6; ++c) {
            // The 34 step leaves a gap of 2 between boxes 32 wide. The lower row ends at y -40,
            // right on the deck, and the last column ends at x 72, short of the bridge at 84.
            const double x = -130 + c * 34, y = -62 - row * 24;
            p.Rect(x, y, 32, 22);
            p.Shade(boxes[r.Int(0, 5)], y, y + 22);
        }
    }
    p.Rect(84, -112, 40, 74);
    p.Shade(kWhite, -112, -38);
    for (int i = 0; i < 3; ++i) Pane(p, 88 + i * 12, -102, 8, 10, kWhite, kGlass, false);
    p.Rect(100, -132, 14, 22);
    p.Fill(it.second);
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -160, -40);
    cairo_line_to(cr, 170, -40);
    cairo_line_to(cr, 150, 8);
    cairo_line_to(cr, -146, 8);
    cairo_close_path(cr);
    p.Shade(it.main, -40, 8);
    p.Rect(-156, -30, 322, 6);
    p.Flat(kWhite, 0.8);
}

void DrawRocket(Painter& p, const Item& it) {
    // Half the hull's width. Fins, flame, nose and porthole are derived from it, so a slimmer
    // rocket keeps its proportions while its height stays the same.
    const double w = it.variant == 1 ? 22 : 30;
    // The flame begins at y 8, just above the hull's foot at 10, and is painted first so that the
    // hull covers the join. It hangs down to y 86, far below the origin.
    if (Has(it, 0)) {
        cairo_move_to(p.cr(), -w * 0.6, 8);
        cairo_curve_to(p.cr(), -w * 0.7, 40, -6, 62, 0, 86);
        cairo_curve_to(p.cr(), 6, 62, w * 0.7, 40, w * 0.6, 8);
        cairo_close_path(p.cr());
        p.Shade(Hex(0xf5a623), 8, 86);
        cairo_move_to(p.cr(), -w * 0.3, 8);
        cairo_curve_to(p.cr(), -w * 0.35, 26, -3, 40, 0, 54);
        cairo_curve_to(p.cr(), 3, 40, w * 0.35, 26, w * 0.3, 8);
        cairo_close_path(p.cr());
        p.Flat(Hex(0xfff1a8));
    }
    // The inner corners reach 2 units inside the hull, which is painted afterwards and hides the
    // seam.
    p.Poly({-w, -10, -w - 20, 14, -w + 2, 8});
    p.Poly({w, -10, w + 20, 14, w - 2, 8});
    p.Shade(it.second, -10, 14);
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -w, 10);
    cairo_line_to(cr, -w, -70);
    cairo_curve_to(cr, -w, -110, -6, -138, 0, -150);
    cairo_curve_to(cr, 6, -138, w, -110, w, -70);
    cairo_line_to(cr, w, 10);
    cairo_close_path(cr);
    p.ShadeX(it.main, -w, w);
    // The nose shares the hull's tip at y -150, and its base is fitted to the hull's curve: with w
    // 30 the hull is about 21 units from the axis at y -112, and 0.72 * 30 gives 21.6. Reshape
    // both curves together.
    cairo_move_to(cr, -w * 0.72, -112);
    cairo_curve_to(cr, -w * 0.5, -130, -4, -146, 0, -150);
    cairo_curve_to(cr, 4, -146, w * 0.5, -130, w * 0.72, -112);
    cairo_close_path(cr);
    p.Fill(it.second);
    p.Circle(0, -70, w * 0.45);
    p.Fill(Hex(0xd8dde6));
    p.Circle(0, -70, w * 0.32);
    p.Shade(kGlass, -70 - w * 0.3, -70 + w * 0.3);
}

void DrawUfo(Painter& p, const Item& it) {
    // The beam widens from 48 units at y 6 to 120 at y 120. It comes before the saucer, which
    // covers its narrow top.
    if (Has(it, 0)) {
        p.Poly({-24, 6, 24, 6, 60, 120, -60, 120});
        p.Flat(Hex(0xc8ffb0), 0.35);
    }
    // The dome is a full ellipse down to y 10. The saucer painted next hides its lower part, so
    // the shading only needs to run to -10.
    p.Ellipse(0, -18, 34, 28);
    p.Shade(Lighter(kGlass, 0.2), -46, -10);
    p.Ellipse(0, 0, 80, 20);
    p.Shade(it.main, -20, 20);
    for (int i = 0; i < 5; ++i) {
        const double x = -52 + i * 26;
        p.Circle(x, 2, 5);
        p.Ball(it.second, x, 2, 5);
    }
}

void DrawSatellite(Painter& p, const Item& it) {
    for (double side : {-1.0, 1.0}) {
        p.Line(side * 22, 0, side * 34, 0, 3, kMetal);
        // Rect wants the left edge, so the panels cannot be mirrored by multiplying with side:
        // they span -94 to -34 and 34 to 94.
        p.Rect(side > 0 ? 34 : -94, -16, 60, 32);
        p.Shade(it.second, -16, 16);
        // Three lines at steps of 15 split the 60-wide panel into four cells.
        for (int i = 1; i < 4; ++i) {
            const double x = (side > 0 ? 34 : -94) + i * 15;
            cairo_move_to(p.cr(), x, -16);
            cairo_line_to(p.cr(), x, 16);
            p.Stroke(Lighter(it.second, 0.4), 1.2, 0.8);
        }
    }
    p.RoundRect(-22, -24, 44, 48, 6);
    p.Shade(it.main, -24, 24);
    p.Line(0, -24, 0, -42, 2.5, kMetal);
    p.Ellipse(0, -46, 14, 6);
    p.Fill(kWhite);
}

void DrawSubmarine(Painter& p, const Item& it) {
    // The periscope's foot at y -60 is inside the tower, and the tower's base at -40 is inside the
    // hull. Painting from top to bottom hides both joins.
    p.Rect(-6, -86, 5, 26);
    p.Rect(-6, -86, 18, 5);
    p.Fill(kMetal);
    p.RoundRect(-30, -70, 48, 30, 8);
    p.Shade(it.main, -70, -40);
    p.Poly({-112, -40, -130, -58, -130, -6, -112, -24});
    p.Fill(Darker(it.main, 0.15));
    p.RoundRect(-116, -58, 220, 56, 28);
    p.Shade(it.main, -58, -2);
    for (int i = 0; i < 3; ++i) {
        const double x = -56 + i * 40;
        p.Circle(x, -30, 10);
        p.Fill(Hex(0xd8dde6));
        p.Circle(x, -30, 7);
        p.Shade(kGlass, -37, -23);
    }
    if (Has(it, 0)) {
        p.Circle(88, -30, 8);
        p.Ball(Hex(0xfff2a0), 88, -30, 8);
    }
}

void DrawPlane(Painter& p, const Item& it) {
    p.Poly({-70, -8, -92, -44, -76, -44, -48, -10});
    p.Fill(it.second);
    // The darker wing is painted before the fuselage and so seems to lie behind it, showing only
    // below y 14.
    p.Poly({-10, 0, -40, 30, -22, 30, 22, 0});
    p.Fill(Darker(it.second, 0.1));
    p.RoundRect(-90, -14, 170, 28, 14);
    p.Shade(it.main, -14, 14);
    for (int i = 0; i < 5; ++i) {
        p.Circle(-40 + i * 18, -3, 4);
        p.Flat(kGlass);
    }
    p.Poly({62, -10, 80, -2, 62, -2});
    p.Flat(Hex(0x33405a));
    // The near wing stays last because it has to overlap the fuselage and the windows around x -4
    // and 14.
    p.Poly({-10, 0, -36, -26, -22, -26, 18, 0});
    p.Fill(it.second);
}

void DrawRover(Painter& p, const Item& it) {
    p.Shadow(0, 0, 70, 7);
    p.Line(-30, -54, -36, -90, 2.5, kMetal);
    p.Ellipse(-36, -92, 12, 5);
    p.Fill(kWhite);
    p.Rect(-10, -72, 56, 8);
    p.Shade(it.second, -72, -64);
    p.RoundRect(-60, -60, 120, 32, 8);
    p.Shade(it.main, -60, -28);
    for (double x : {-42.0, 0.0, 42.0}) Wheel(p, x, -16, 15, kMetal);
}

void DrawBicycle(Painter& p, const Item& it) {
    p.Shadow(0, 0, 50, 5);
    for (double x : {-32.0, 32.0}) {
        // The same circle is stroked twice, 6 wide and then 4 wide, which leaves a rim of one unit
        // on each side of the tyre.
        p.Circle(x, -22, 21);
        p.Stroke(Painter::OutlineOf(kTyre), 6);
        p.Circle(x, -22, 21);
        p.Stroke(kTyre, 4);
    }
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -32, -22);
    cairo_line_to(cr, -6, -22);
    cairo_line_to(cr, 20, -50);
    cairo_line_to(cr, -14, -50);
    cairo_close_path(cr);
    // Each move starts a separate line in the same path, so the seat tube and fork share one
    // stroke with the frame without being joined to it. The saddle and handlebar follow to cover
    // or cap their upper ends.
    cairo_move_to(cr, -6, -22);
    cairo_line_to(cr, -16, -56);
    cairo_move_to(cr, 32, -22);
    cairo_line_to(cr, 22, -60);
    p.Stroke(it.main, 4.5);
    p.RoundRect(-24, -60, 18, 6, 3);
    p.Fill(kTyre);
    p.Line(16, -62, 30, -62, 3.5, kTyre);
}

}  // namespace levelgen
