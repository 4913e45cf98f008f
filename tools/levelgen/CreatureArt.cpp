// Creature art around the middle of the feet (fish and flying birds: their middle).
#include "tools/levelgen/CreatureArt.h"

#include <cmath>

#include "tools/levelgen/ArtKit.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {

namespace {

// Draws people, animals and an astronaut as layered vector shapes. Each function works from back
// to front around the item's origin, with y growing downward, so parts above the ground have
// negative y. Shapes are gathered into the painter's current cairo path, and a paint call such as
// Fill, Shade, Ball or Stroke then colours them; a later part hides the joints of earlier ones.
// The Item supplies the colours, the variant picks a body form, and Has tests the bits of parts
// that switch on extras such as a cap or a collar.
bool Has(const Item& it, int bit) { return (it.parts >> bit) & 1u; }

// Each x is the middle of a leg, so x = 7 with width 11 starts at 1.5. Legs are shaded one by one
// over the same range. Callers draw them before the body and let the tops run a little way under
// it.
void Legs(Painter& p, std::initializer_list<double> xs, double top, double bottom, double width, Rgb c) {
    for (double x : xs) {
        p.RoundRect(x - width / 2, top, width, bottom - top, width * 0.4);
        p.Shade(c, top, bottom);
    }
}

void Smile(Painter& p, double x, double y, double r) {
    // Starts a fresh piece of path, so no line is drawn from an earlier point to the start of the
    // arc.
    cairo_new_sub_path(p.cr());
    // With y downward, going from 0.3 to pi - 0.3 passes through the lowest point of the circle,
    // which curves the mouth upward at its ends.
    cairo_arc(p.cr(), x, y, r, 0.3, M_PI - 0.3);
    p.Stroke(kInk, 1.6);
}

}  // namespace

void DrawPerson(Painter& p, const Item& it) {
    // Seeded from the item, so the same item gets the same hair and clothes on every drawing. Hair
    // is drawn before dress; another draw placed ahead of them would change how existing people
    // look.
    Rng r(it.detail);
    const Rgb hairs[4] = {Hex(0x3b2a20), Hex(0x6b4326), Hex(0xe3b760), Hex(0xb2502e)};
    const Rgb hair = hairs[r.Int(0, 4)];
    const bool dress = r.Chance(0.35);
    p.Shadow(0, 0, 26, 5);
    // Long hair falls behind the body.
    if (it.variant == 1) {
        // At 34 wide it shows 3 units on each side of the head, whose radius is 14, and it hangs
        // to -64, below the shoulders at -80.
        p.RoundRect(-17, -106, 34, 42, 14);
        p.Fill(hair);
    }
    // Legs and shoes.
    if (dress) {
        // Bare legs start at -30, just under the hem at -28. The trousers below start at -44 and
        // go under the shirt, which ends at -38.
        Legs(p, {-7, 7}, -30, -2, 7, it.third);
    } else {
        Legs(p, {-7, 7}, -44, -2, 11, it.second);
    }
    p.RoundRect(-15, -5, 13, 6, 3);
    p.RoundRect(2, -5, 15, 6, 3);
    p.Fill(kTyre);
    // Body.
    if (dress) {
        p.Poly({-14, -78, 14, -78, 22, -28, -22, -28});
        p.Shade(it.main, -78, -28);
    } else {
        p.RoundRect(-15, -80, 30, 42, 9);
        p.Shade(it.main, -80, -38);
    }
    // Arms: the right one holds the balloon string when carried.
    p.Line(-13, -74, -21, -46, 7, it.main);
    // Bit 1 moves the right hand out and up, from (21, -44) to (27, -56), where the string begins.
    const bool holding = Has(it, 1);
    p.Line(13, -74, holding ? 26 : 21, holding ? -58 : -46, 7, it.main);
    p.Circle(-21, -44, 4.5);
    p.Circle(holding ? 27 : 21, holding ? -56 : -44, 4.5);
    p.Fill(it.third);
    if (holding) {
        cairo_move_to(p.cr(), 27, -58);
        cairo_curve_to(p.cr(), 34, -80, 24, -100, 32, -118);
        p.Stroke(kInk, 1.2);
        // The balloon's lower edge is at -132 + 17 = -115, so it covers the string's end at -118.
        p.Ellipse(32, -132, 14, 17);
        p.Ball(Hex(0xe8483f), 28, -138, 17);
    }
    // Head.
    p.Circle(0, -94, 14);
    p.Ball(it.third, -4, -98, 14);
    Eye(p, -5, -95, 1.8);
    Eye(p, 5, -95, 1.8);
    Smile(p, 0, -91, 4.5);
    // Hair on top.
    if (it.variant == 2) {
        // Six curls spaced pi / 5 apart run over the top half of the head, from x = -13 to x = 13.
        // The sine is negative in this range, which puts them above -98.
        for (int i = 0; i < 6; ++i) {
            const double a = M_PI + i * M_PI / 5;
            p.Circle(std::cos(a) * 13, -98 + std::sin(a) * 11, 6);
        }
        p.Fill(hair);
    } else {
        cairo_new_sub_path(p.cr());
        // Slightly less than half a circle, closed by a straight chord near -97, so the hair ends
        // just above the eyes at -95.
        cairo_arc(p.cr(), 0, -96, 15, M_PI * 1.02, M_PI * 1.98);
        cairo_close_path(p.cr());
        p.Fill(hair);
    }
    // Drawn after the hair so that the cap sits on top of it.
    if (Has(it, 0)) {
        // A cap with its peak to the front.
        cairo_new_sub_path(p.cr());
        cairo_arc(p.cr(), 0, -102, 14, M_PI, 2 * M_PI);
        cairo_close_path(p.cr());
        p.RoundRect(0, -104, 24, 5, 2.5);
        p.Shade(Hex(0x3f6fd1), -116, -99);
    }
}

void DrawCat(Painter& p, const Item& it) {
    p.Shadow(0, 0, 34, 6);
    cairo_move_to(p.cr(), -22, -8);
    cairo_curve_to(p.cr(), -58, -10, -52, -52, -40, -60);
    p.Stroke(Painter::OutlineOf(it.main), 11);
    // The stroke used up the path, so the tail is traced again. A 7-wide line over an 11-wide one
    // leaves 2 units of outline on each side.
    cairo_move_to(p.cr(), -22, -8);
    cairo_curve_to(p.cr(), -58, -10, -52, -52, -40, -60);
    p.Stroke(it.main, 7);
    p.Ellipse(0, -30, 26, 30);
    p.Ball(it.main, -6, -40, 30);
    // Both ears and the head go into one path and get a single shading, so they read as one form.
    p.Poly({2, -76, 6, -100, 18, -84});
    p.Poly({22, -84, 32, -100, 34, -76});
    p.Circle(18, -70, 19);
    p.Ball(it.main, 12, -76, 20);
    if (Has(it, 0)) {
        // Both control points lie 4 above the ends, which bows each stripe upward by 3. The
        // stripes run from x = -20 to 8 and stay inside the body.
        for (double y : {-40.0, -28.0, -16.0}) {
            cairo_move_to(p.cr(), -20, y);
            cairo_curve_to(p.cr(), -10, y - 4, 0, y - 4, 8, y);
            p.Stroke(it.second, 3);
        }
    }
    Eye(p, 12, -73, 2.6);
    Eye(p, 26, -73, 2.6);
    // The nose points down at x = 19, halfway between the eyes at 12 and 26.
    p.Poly({17, -66, 21, -66, 19, -63});
    p.Flat(Hex(0xe58c9a));
    p.RoundRect(-14, -6, 12, 7, 3);
    p.RoundRect(4, -6, 12, 7, 3);
    p.Fill(Lighter(it.main, 0.2));
}

void DrawDog(Painter& p, const Item& it) {
    p.Shadow(0, 0, 50, 7);
    p.Line(-34, -48, -50, -70, 6, it.main);
    // The legs start at -36, 6 units above the body's lower edge at -30, so the body covers their
    // rounded tops.
    Legs(p, {-26, -12, 16, 30}, -36, 0, 10, it.main);
    p.RoundRect(-40, -62, 80, 32, 16);
    p.Ball(it.main, -10, -56, 50);
    p.Circle(44, -72, 20);
    p.Ball(it.main, 38, -78, 20);
    p.Ellipse(60, -66, 12, 9);
    p.Fill(Lighter(it.main, 0.25));
    p.Circle(70, -68, 4);
    p.Flat(kInk);
    p.Ellipse(34, -66, 8, 16);
    p.Shade(it.second, -82, -50);
    Eye(p, 48, -78, 2.6);
    if (Has(it, 0)) {
        // The collar lies along the head's lower edge, which is at -72 + 20 = -52.
        p.RoundRect(28, -58, 26, 6, 3);
        p.Fill(Hex(0xe8483f));
    }
}

void DrawCow(Painter& p, const Item& it) {
    p.Shadow(0, 0, 66, 8);
    p.Line(-52, -66, -60, -36, 3, it.main);
    Legs(p, {-40, -24, 26, 42}, -40, 0, 12, it.main);
    p.RoundRect(-56, -84, 112, 50, 22);
    p.Shade(it.main, -84, -34);
    p.Save();
    // The body was painted and its path is gone, so the same shape is traced again as the clip. It
    // keeps the spots from spilling over the edge, and Save and Restore stop the clip from cutting
    // off the head.
    p.RoundRect(-56, -84, 112, 50, 22);
    cairo_clip(p.cr());
    Rng r(it.detail);
    for (int i = 0; i < 4; ++i) {
        // Separate declarations fix the order of the random draws. As arguments of one call they
        // could be evaluated in any order, and the spots could differ between compilers.
        const double ry = r.Range(8, 13), rx = r.Range(10, 18), y = r.Range(-78, -44), x = r.Range(-44, 40);
        p.Ellipse(x, y, rx, ry);
        p.Flat(it.second);
    }
    p.Restore();
    p.Ellipse(18, -34, 12, 6);
    p.Fill(Hex(0xf2a7b4));
    // The horns come before the head, which covers their bases at -100; their tips rise to -112,
    // above the head's top at -104.
    p.Poly({52, -100, 46, -112, 58, -104});
    p.Poly({76, -100, 84, -112, 72, -104});
    p.Fill(Hex(0xefe6cf));
    p.RoundRect(48, -104, 34, 40, 14);
    p.Shade(it.main, -104, -64);
    p.RoundRect(52, -80, 34, 20, 10);
    p.Fill(Hex(0xf2a7b4));
    Eye(p, 58, -92, 2.6);
    Eye(p, 74, -92, 2.6);
    if (Has(it, 0)) {
        p.Circle(66, -54, 7);
        p.Ball(Hex(0xf2c14e), 66, -54, 7);
    }
}

void DrawSheep(Painter& p, const Item& it) {
    p.Shadow(0, 0, 48, 7);
    Legs(p, {-26, -10, 12, 28}, -30, 0, 8, it.second);
    // Seven puffs of radius 17 sit evenly on a 30 by 18 oval to give a bumpy edge. The circle of
    // 28 that follows fills the middle, and one Ball call shades the whole fleece.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7;
        p.Circle(std::cos(a) * 30, -50 + std::sin(a) * 18, 17);
    }
    p.Circle(0, -50, 28);
    p.Ball(it.main, -10, -62, 50);
    p.Ellipse(42, -58, 14, 18);
    p.Shade(it.second, -76, -40);
    p.Ellipse(34, -70, 9, 4);
    p.Fill(it.second);
    Eye(p, 46, -62, 2.4);
}

void DrawPig(Painter& p, const Item& it) {
    p.Shadow(0, 0, 48, 7);
    cairo_new_sub_path(p.cr());
    // Three quarters of a turn, left open, gives the curl of the tail.
    cairo_arc(p.cr(), -48, -50, 7, 0, 1.5 * M_PI);
    p.Stroke(Darker(it.main, 0.2), 3);
    Legs(p, {-26, -10, 14, 28}, -30, 0, 10, it.main);
    p.Ellipse(0, -46, 46, 30);
    p.Ball(it.main, -10, -56, 50);
    if (Has(it, 0)) {
        p.Ellipse(-14, -34, 16, 9);
        p.Flat(Hex(0x8a6442), 0.85);
    }
    p.Circle(40, -56, 20);
    p.Ball(it.main, 36, -62, 20);
    p.Poly({28, -72, 32, -88, 42, -74});
    p.Fill(Darker(it.main, 0.1));
    p.Ellipse(58, -52, 8, 9);
    p.Fill(Darker(it.main, 0.12));
    // The nostrils lie on the snout, so they have to follow its fill.
    for (double y : {-55.0, -49.0}) {
        p.Circle(60, y, 1.8);
        p.Flat(kInk);
    }
    Eye(p, 44, -62, 2.4);
}

void DrawChicken(Painter& p, const Item& it) {
    p.Shadow(0, 0, 26, 5);
    p.Line(-4, -18, -6, 0, 2.5, Hex(0xf2a33a));
    p.Line(6, -18, 8, 0, 2.5, Hex(0xf2a33a));
    p.Poly({-20, -40, -36, -62, -30, -30});
    p.Fill(it.main);
    p.Ellipse(0, -34, 22, 18);
    p.Ball(it.main, -6, -42, 24);
    p.Circle(16, -54, 11);
    p.Ball(it.main, 13, -58, 11);
    // Two small circles painted over the top of the head form the comb.
    p.Circle(14, -66, 4);
    p.Circle(19, -67, 4);
    p.Fill(Hex(0xe8483f));
    p.Poly({25, -56, 34, -52, 25, -49});
    p.Fill(Hex(0xf2a33a));
    Eye(p, 18, -56, 1.8);
    p.Ellipse(-4, -34, 11, 7);
    p.Fill(Darker(it.main, 0.08));
}

void DrawDuck(Painter& p, const Item& it) {
    // There is no shadow and there are no legs: the body's lower edge lies at -14 + 16 = 2, just
    // past the origin.
    p.Ellipse(0, -14, 30, 16);
    p.Ball(it.main, -8, -20, 30);
    p.Poly({-28, -18, -40, -30, -26, -10});
    p.Fill(it.main);
    p.Circle(20, -36, 12);
    p.Ball(it.second, 16, -40, 12);
    p.Poly({30, -36, 44, -33, 30, -30});
    p.Fill(Hex(0xf2a33a));
    Eye(p, 23, -39, 2);
    p.Ellipse(-4, -16, 13, 7);
    p.Fill(Darker(it.main, 0.1));
}

void DrawBird(Painter& p, const Item& it) {
    // The legs begin at -6, exactly where the body ends (-20 + 14).
    p.Line(-2, -6, -4, 0, 2, Hex(0xf2a33a));
    p.Line(6, -6, 8, 0, 2, Hex(0xf2a33a));
    p.Poly({-18, -20, -34, -26, -20, -12});
    p.Fill(it.second);
    p.Ellipse(0, -20, 18, 14);
    p.Ball(it.main, -5, -25, 18);
    p.Circle(14, -32, 10);
    p.Ball(it.main, 11, -35, 10);
    p.Poly({23, -34, 32, -31, 23, -28});
    p.Fill(Hex(0xf2a33a));
    Eye(p, 16, -34, 1.8);
    p.Ellipse(-4, -20, 9, 6);
    p.Fill(it.second);
}

void DrawFish(Painter& p, const Item& it) {
    // Variant 2 is long and flat, variant 1 is short and tall, and any other value gives the
    // middle form. The fins, stripes, eye and mouth are placed from rx and ry, so they follow the
    // form.
    const double rx = it.variant == 2 ? 46 : (it.variant == 1 ? 28 : 36);
    const double ry = it.variant == 2 ? 14 : (it.variant == 1 ? 26 : 20);
    // The tail's root is inside the body, which is painted later. With rx = 36 and ry = 20 the
    // root is at x = -28.8, the tips are at (-58, -16) and (-58, 16), and the notch is at -52.
    p.Poly({-rx * 0.8, 0, -rx - 22, -ry * 0.8, -rx - 16, 0, -rx - 22, ry * 0.8});
    p.Fill(it.second);
    // The tall form has long fins above and below, reaching 18 past the body; the others have one
    // short fin on top.
    if (it.variant == 1) {
        p.Poly({-6, -ry * 0.8, 6, -ry - 18, 16, -ry * 0.7});
        p.Poly({-6, ry * 0.8, 6, ry + 18, 16, ry * 0.7});
        p.Fill(it.second);
    } else {
        p.Poly({-10, -ry * 0.9, 4, -ry - 10, 14, -ry * 0.8});
        p.Fill(it.second);
    }
    p.Ellipse(0, 0, rx, ry);
    p.Ball(it.main, -rx * 0.3, -ry * 0.4, rx);
    if (Has(it, 0)) {
        // The stripes are rectangles as tall as the body, so the oval is traced again as a clip to
        // trim their ends to its curve. Restore lifts the clip before the face is drawn.
        p.Save();
        p.Ellipse(0, 0, rx, ry);
        cairo_clip(p.cr());
        for (double x : {-rx * 0.35, rx * 0.1}) {
            p.Rect(x, -ry, rx * 0.16, 2 * ry);
            p.Flat(kWhite, 0.85);
        }
        p.Restore();
    }
    Eye(p, rx * 0.55, -ry * 0.2, 3.2);
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), rx * 0.75, ry * 0.25, 3.5, 0.5, 2.2);
    p.Stroke(kInk, 1.4);
}

void DrawCrab(Painter& p, const Item& it) {
    p.Shadow(0, 0, 40, 5);
    // One pass for each side; multiplying x by -1 or 1 mirrors the legs, claw and eye.
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) p.Line(side * 20, -18 + i * 5, side * 38, -4 + i * 4, 3.5, it.main);
        p.Line(side * 18, -32, side * 32, -50, 5, it.main);
        p.Circle(side * 34, -56, 10);
        p.Ball(it.main, side * 32, -60, 10);
        p.Poly({side * 34, -56, side * 44, -70, side * 26, -66});
        p.Flat(Lighter(it.main, 0.4));
        p.Line(side * 8, -34, side * 10, -46, 2.5, it.main);
        Eye(p, side * 10, -48, 3.2);
    }
    // The shell comes last to cover the roots of the eye stalks, which start at -34, while its own
    // top is at -39.
    p.Ellipse(0, -22, 28, 17);
    p.Ball(it.main, -6, -30, 30);
}

void DrawJellyfish(Painter& p, const Item& it) {
    // The tentacles start at y = 0 and are drawn first, so the bell's hem, which dips below 0,
    // covers their upper ends.
    for (int i = 0; i < 5; ++i) {
        const double x = -20 + i * 10;
        cairo_move_to(p.cr(), x, 0);
        cairo_curve_to(p.cr(), x + 8, 18, x - 8, 34, x + 2, 52);
        p.Stroke(Lighter(it.main, 0.2), 3, 0.85);
    }
    cairo_new_sub_path(p.cr());
    // The arc runs over the top from x = -30 to 30, and the two curves return from right to left
    // as a wavy hem. Their order matters, since each one starts where the last piece ended.
    cairo_arc(p.cr(), 0, 0, 30, M_PI, 2 * M_PI);
    cairo_curve_to(p.cr(), 20, 8, 10, 2, 0, 6);
    cairo_curve_to(p.cr(), -10, 2, -20, 8, -30, 0);
    cairo_close_path(p.cr());
    p.Ball(it.main, -8, -16, 34);
    Eye(p, -8, -10, 2.5);
    Eye(p, 8, -10, 2.5);
}

void DrawTurtle(Painter& p, const Item& it) {
    // The flippers are painted before the shell, so only their outer parts show.
    p.Ellipse(-26, 12, 14, 7);
    p.Ellipse(26, 14, 14, 7);
    p.Ellipse(-20, -18, 16, 7);
    p.Fill(it.second);
    p.Circle(50, -6, 13);
    p.Ball(it.second, 46, -10, 13);
    Eye(p, 54, -9, 2.4);
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), 0, 4, 44, M_PI, 2 * M_PI);
    cairo_close_path(p.cr());
    p.Ball(it.main, -14, -20, 46);
    for (double x : {-22.0, 0.0, 22.0}) {
        p.Circle(x, -12, 9);
        p.Flat(Darker(it.main, 0.18));
    }
    // The rim covers the straight edge of the half-round shell at y = 4 and sticks out 2 units on
    // each side.
    p.Rect(-46, 0, 92, 7);
    p.Fill(Darker(it.main, 0.1));
}

void DrawOctopus(Painter& p, const Item& it) {
    for (int i = 0; i < 6; ++i) {
        const double x = -30 + i * 12;
        // The first three arms curl left and the other three right, so the arm at x = -30 ends at
        // -50 and the one at 30 ends at 50.
        const double dir = i < 3 ? -1 : 1;
        cairo_move_to(p.cr(), x, -22);
        cairo_curve_to(p.cr(), x + dir * 6, -4, x + dir * 24, -6, x + dir * 20, -18);
        // Outline and colour are finished arm by arm, so where two arms cross, the later one keeps
        // its outline over the earlier one.
        p.Stroke(Painter::OutlineOf(it.main), 11);
        cairo_move_to(p.cr(), x, -22);
        cairo_curve_to(p.cr(), x + dir * 6, -4, x + dir * 24, -6, x + dir * 20, -18);
        p.Stroke(it.main, 7);
    }
    p.Ellipse(0, -48, 32, 34);
    p.Ball(it.main, -8, -60, 36);
    Eye(p, -10, -44, 3.4);
    Eye(p, 10, -44, 3.4);
    for (double x : {-18.0, 16.0}) {
        p.Circle(x, -64, 4);
        p.Flat(Lighter(it.main, 0.35));
    }
}

void DrawPenguin(Painter& p, const Item& it) {
    p.Shadow(0, 0, 28, 5);
    p.Ellipse(-8, -2, 10, 4);
    p.Ellipse(10, -2, 10, 4);
    p.Fill(Hex(0xf2a33a));
    p.Ellipse(0, -40, 26, 40);
    p.Shade(it.main, -80, 0);
    // The belly is shifted 4 to the right, as are the eyes and the beak, which turns the bird to
    // that side.
    p.Ellipse(4, -34, 17, 30);
    p.Fill(kWhite);
    p.Ellipse(-24, -40, 7, 20);
    p.Fill(it.main);
    Eye(p, 6, -64, 2.4);
    Eye(p, 16, -64, 2.4);
    p.Poly({12, -58, 26, -56, 12, -52});
    p.Fill(Hex(0xf2a33a));
    if (Has(it, 0)) {
        // The band and its hanging end share one path, and the shading range of -52 to -28 spans
        // both.
        p.RoundRect(-22, -52, 44, 8, 4);
        p.Rect(-18, -48, 9, 20);
        p.Shade(it.second, -52, -28);
    }
}

void DrawCamel(Painter& p, const Item& it) {
    p.Shadow(0, 0, 66, 8);
    Legs(p, {-36, -22, 24, 38}, -52, 0, 9, it.main);
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -56, -50);
    // Variant 1 has two humps with a dip at (-16, -76), any other value one wide hump. Both
    // outlines end at (30, -70), so the chest and the flat underside that follow fit either.
    if (it.variant == 1) {
        cairo_curve_to(cr, -52, -96, -26, -104, -16, -76);
        cairo_curve_to(cr, -6, -104, 22, -100, 30, -70);
    } else {
        cairo_curve_to(cr, -50, -110, 20, -112, 30, -70);
    }
    cairo_curve_to(cr, 40, -60, 40, -50, 34, -44);
    cairo_line_to(cr, -50, -44);
    cairo_close_path(cr);
    p.Shade(it.main, -110, -44);
    p.Line(34, -64, 52, -108, 14, it.main);
    p.RoundRect(44, -124, 34, 20, 9);
    p.Shade(it.main, -124, -104);
    Eye(p, 60, -118, 2.2);
    if (Has(it, 0)) {
        // Wide enough to cover the dip between two humps, and it widens downward over the flanks.
        p.Poly({-30, -86, 10, -86, 16, -54, -36, -54});
        p.Fill(it.second);
    }
}

void DrawRabbit(Painter& p, const Item& it) {
    p.Shadow(0, 0, 28, 5);
    // The tail is drawn first, so the body hides its inner half.
    p.Circle(-24, -20, 8);
    p.Fill(kWhite);
    p.Ellipse(0, -24, 24, 22);
    p.Ball(it.main, -6, -32, 26);
    // The ears are rooted at y = -56, inside the head circle that is painted after them and spans
    // -64 to -36.
    LeafPath(p, 10, -56, -1.9, 36, 8);
    LeafPath(p, 18, -56, -1.4, 36, 8);
    p.Fill(it.main);
    p.Circle(16, -50, 14);
    p.Ball(it.main, 12, -54, 14);
    Eye(p, 21, -52, 2.2);
    p.Circle(29, -47, 2.2);
    p.Flat(Hex(0xe58c9a));
}

void DrawFox(Painter& p, const Item& it) {
    p.Shadow(0, 0, 52, 6);
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -30, -40);
    cairo_curve_to(cr, -60, -40, -80, -30, -84, -12);
    cairo_curve_to(cr, -60, -18, -40, -22, -26, -30);
    cairo_close_path(cr);
    p.Shade(it.main, -44, -12);
    // The white tip goes on after the tail is shaded and before the body.
    p.Circle(-80, -15, 7);
    p.Flat(kWhite);
    Legs(p, {-22, -10, 14, 26}, -32, 0, 7, Darker(it.main, 0.35));
    p.RoundRect(-34, -54, 70, 26, 13);
    p.Shade(it.main, -54, -28);
    // Two ears and the pointed face are gathered into one path, so a single shading from -88 to
    // -40 runs through them.
    p.Poly({30, -62, 34, -88, 44, -66});
    p.Poly({46, -66, 58, -88, 58, -60});
    p.Poly({28, -64, 62, -62, 76, -46, 48, -40});
    p.Shade(it.main, -88, -40);
    // The pale lower jaw lies over the face, and the nose is then put on the tip at (76, -46).
    p.Poly({48, -48, 76, -46, 54, -38});
    p.Fill(kWhite);
    p.Circle(76, -46, 3);
    p.Flat(kInk);
    Eye(p, 50, -58, 2.2);
}

void DrawDeer(Painter& p, const Item& it) {
    p.Shadow(0, 0, 46, 6);
    Legs(p, {-24, -14, 16, 26}, -50, 0, 6, it.main);
    p.RoundRect(-34, -76, 72, 32, 15);
    p.Shade(it.main, -76, -44);
    p.Line(28, -66, 42, -100, 11, it.main);
    p.RoundRect(34, -118, 30, 20, 9);
    p.Shade(it.main, -118, -98);
    Eye(p, 50, -110, 2.2);
    p.Circle(63, -106, 2.6);
    p.Flat(kInk);
    p.Ellipse(-16, -66, 4, 3);
    p.Ellipse(-2, -58, 4, 3);
    p.Ellipse(12, -68, 4, 3);
    p.Flat(kWhite, 0.9);
    if (Has(it, 0)) {
        // A stroke takes its path, so the antlers are traced once for the outline, once for the fill.
        const auto antlers = [cr = p.cr()] {
            cairo_move_to(cr, 42, -116);
            cairo_line_to(cr, 36, -140);
            cairo_line_to(cr, 26, -150);
            cairo_move_to(cr, 37, -134);
            cairo_line_to(cr, 46, -146);
            cairo_move_to(cr, 50, -116);
            cairo_line_to(cr, 58, -140);
            cairo_line_to(cr, 70, -148);
            cairo_move_to(cr, 57, -134);
            cairo_line_to(cr, 52, -148);
        };
        // The 3.5-wide line over the 6-wide one leaves 1.25 of outline on each side.
        antlers();
        p.Stroke(Painter::OutlineOf(it.second), 6);
        antlers();
        p.Stroke(it.second, 3.5);
    }
}

void DrawAstronaut(Painter& p, const Item& it) {
    p.Shadow(0, 0, 30, 5);
    // The pack comes before the suit, whose left edge at -20 covers 6 units of it and leaves the
    // rest showing behind the back.
    p.RoundRect(-30, -84, 16, 44, 5);
    p.Shade(Darker(it.main, 0.15), -84, -40);
    Legs(p, {-8, 10}, -42, 0, 14, it.main);
    p.RoundRect(-20, -86, 40, 48, 12);
    p.Shade(it.main, -86, -38);
    p.Rect(-10, -72, 18, 12);
    p.Fill(it.second);
    p.Line(-18, -78, -28, -50, 10, it.main);
    p.Line(18, -78, 30, -56, 10, it.main);
    p.Circle(0, -104, 22);
    p.Ball(it.main, -6, -110, 22);
    // The visor is centred at x = 2, a little to the right of the helmet's middle, and the small
    // pale patch goes on last as a reflection.
    p.RoundRect(-12, -116, 28, 22, 10);
    p.Shade(it.third, -116, -94);
    p.RoundRect(-6, -112, 8, 6, 3);
    p.Flat(kWhite, 0.7);
}

void DrawSeagull(Painter& p, const Item& it) {
    cairo_t* cr = p.cr();
    // Stroking clears the path, so the wings are traced in both passes: first 10 wide for the
    // outline, then 6 wide in colour. The body drawn afterwards covers the point where they meet.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, -44, -4);
        cairo_curve_to(cr, -30, -26, -12, -22, 0, 0);
        cairo_curve_to(cr, 12, -22, 30, -26, 44, -4);
        if (pass == 0) {
            p.Stroke(Painter::OutlineOf(it.second), 10);
        } else {
            p.Stroke(it.second, 6);
        }
    }
    p.Ellipse(0, 2, 14, 7);
    p.Ball(it.main, -4, 0, 14);
    p.Poly({12, 0, 22, 3, 12, 5});
    p.Fill(Hex(0xf2a33a));
}

void DrawHorse(Painter& p, const Item& it) {
    p.Shadow(0, 0, 62, 8);
    cairo_move_to(p.cr(), -50, -84);
    cairo_curve_to(p.cr(), -66, -70, -64, -50, -60, -40);
    p.Stroke(Painter::OutlineOf(it.second), 12);
    cairo_move_to(p.cr(), -50, -84);
    cairo_curve_to(p.cr(), -66, -70, -64, -50, -60, -40);
    p.Stroke(it.second, 8);
    Legs(p, {-40, -28, 28, 40}, -64, 0, 10, it.main);
    p.RoundRect(-52, -100, 104, 42, 20);
    p.Shade(it.main, -100, -58);
    p.Poly({30, -96, 52, -140, 70, -134, 54, -88});
    p.Shade(it.main, -140, -88);
    p.RoundRect(52, -146, 22, 44, 10);
    p.Shade(it.main, -146, -102);
    // The mane follows the back edge of the neck and is painted after the neck and head, so it
    // stays visible over both.
    p.Poly({30, -98, 48, -144, 56, -142, 40, -96});
    p.Fill(it.second);
    Eye(p, 64, -134, 2.4);
    p.Circle(70, -108, 2.2);
    p.Flat(kInk);
}

}  // namespace levelgen
