// Buildings and props, drawn around the middle of their base with up as negative y.
#include "tools/levelgen/BuildingArt.h"

#include <cmath>

#include "tools/levelgen/ArtKit.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {

namespace {

// Paints buildings and props from simple shapes, back to front, so that later parts hide the
// joints of earlier ones. No function here reads it.x or it.y: the caller must move the painter's
// origin to the item's base first. The item's colours fill the main surfaces, the variant picks
// between forms, and Has switches optional parts by bit number from 0, so parts = 5 turns on bits
// 0 and 2. Where windows or goods vary, an Rng seeded from it.detail makes the choice repeatable.
bool Has(const Item& it, int bit) { return (it.parts >> bit) & 1u; }

// Takes one draw from the caller's generator, so the order in which windows are visited decides
// which are lit.
Rgb LitWindow(Rng& r) { return r.Chance(0.5) ? Hex(0xffe9a3) : kGlass; }

}  // namespace

void DrawHouse(Painter& p, const Item& it) {
    // Zero or a negative width selects the default. Door and window keep their size, so a wall
    // needs a width of about 105 to hold the window.
    const double w = it.w > 0 ? it.w : 150, h = 100;
    p.Shadow(0, 0, w * 0.62, 10);
    // Chimney behind the roof.
    if (Has(it, 0)) {
        // The flat roof is lower, so its chimney starts lower too. In each case the foot ends
        // below the roof's surface, and the roof painted later hides it.
        const double cx = w * 0.22, top = it.variant == 2 ? -h - 44 : -h - 62;
        p.Rect(cx - 11, top, 22, 50);
        p.ShadeX(Hex(0xa9543f), cx - 11, cx + 11);
        p.Rect(cx - 14, top - 6, 28, 8);
        p.Fill(Darker(Hex(0xa9543f), 0.15));
    }
    p.Rect(-w / 2, -h, w, h);
    p.ShadeX(it.main, -w / 2, w / 2);
    // Roof.
    if (it.variant == 0) {
        p.Poly({-w / 2 - 14, -h + 2, 0, -h - 74, w / 2 + 14, -h + 2});
        p.Shade(it.second, -h - 74, -h);
        if (Has(it, 1)) {
            p.Circle(0, -h - 30, 13);
            p.Fill(kWhite);
            p.Circle(0, -h - 30, 9);
            p.Shade(kGlass, -h - 39, -h - 21);
        }
    } else if (it.variant == 1) {
        p.Poly({-w / 2 - 12, -h + 2, -w * 0.22, -h - 56, w * 0.22, -h - 56, w / 2 + 12, -h + 2});
        p.Shade(it.second, -h - 56, -h);
    } else {
        p.Rect(-w / 2 - 8, -h - 16, w + 16, 18);
        p.Shade(it.second, -h - 16, -h + 2);
    }
    // Door and window.
    const double doorX = -w * 0.22;
    p.RoundRect(doorX - 15, -56, 30, 56, 8);
    p.Shade(it.third, -56, 0);
    p.Circle(doorX + 8, -28, 2.6);
    p.Flat(Hex(0xf2d16b));
    Pane(p, w * 0.08, -72, 44, 36, kWhite, kGlass, true);
    if (Has(it, 2)) {
        p.RoundRect(w * 0.08 - 6, -34, 56, 12, 3);
        p.Fill(Hex(0x9a6a43));
        // With the default width the blossoms stand from x = 14 to 54.5, inside the box that runs
        // from 6 to 62.
        for (int i = 0; i < 4; ++i) Blossom(p, w * 0.08 + 2 + i * 13.5, -38, 6, Hex(0xe5484d), Hex(0xffe066));
    }
}

// The size is fixed; it.w and it.h are not used.
void DrawBarn(Painter& p, const Item& it) {
    p.Shadow(0, 0, 100, 12);
    p.Rect(-82, -96, 164, 96);
    p.ShadeX(it.main, -82, 82);
    for (double x = -70; x < 80; x += 14) {
        cairo_move_to(p.cr(), x, -94);
        cairo_line_to(p.cr(), x, -2);
        p.Stroke(Darker(it.main, 0.15), 1.2, 0.6);
    }
    p.Poly({-92, -94, -72, -142, 0, -170, 72, -142, 92, -94});
    p.Shade(it.second, -170, -94);
    p.Rect(-34, -64, 68, 64);
    p.Fill(Darker(it.main, 0.1));
    // Built again because the fill used up the path, and this time only its frame is stroked.
    p.Rect(-34, -64, 68, 64);
    p.Stroke(kWhite, 5);
    // Both diagonals go into one path and are painted by a single stroke.
    cairo_move_to(p.cr(), -34, -64);
    cairo_line_to(p.cr(), 34, 0);
    cairo_move_to(p.cr(), 34, -64);
    cairo_line_to(p.cr(), -34, 0);
    p.Stroke(kWhite, 5);
    p.Rect(-16, -128, 32, 26);
    p.Fill(kWhite);
    p.Rect(-12, -124, 24, 18);
    p.Flat(Hex(0x5b3a22));
    if (Has(it, 0)) {
        p.Line(0, -170, 0, -196, 2.5, kInk);
        p.Poly({-10, -196, 12, -204, 14, -194, 2, -188});
        p.Fill(Hex(0x3a3346));
    }
}

void DrawSilo(Painter& p, const Item& it) {
    p.Shadow(0, 0, 40, 8);
    p.Rect(-30, -170, 60, 170);
    p.ShadeX(it.main, -30, 30);
    // A new sub-path keeps cairo from joining the arc to an earlier point. With y pointing down,
    // the angles from pi to 2 * pi trace the upper half.
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), 0, -170, 30, M_PI, 2 * M_PI);
    cairo_close_path(p.cr());
    p.Ball(it.second, -8, -186, 30);
    for (double y = -150; y < 0; y += 32) {
        p.Rect(-30, y, 60, 4);
        p.Flat(Darker(it.main, 0.2));
    }
}

void DrawWindmill(Painter& p, const Item& it) {
    p.Shadow(0, 0, 50, 9);
    p.Poly({-34, 0, -20, -150, 20, -150, 34, 0});
    p.ShadeX(it.main, -34, 34);
    p.Poly({-26, -148, 0, -178, 26, -148});
    p.Shade(it.second, -178, -148);
    p.RoundRect(-11, -40, 22, 40, 10);
    p.Fill(kWood);
    Pane(p, -8, -104, 16, 18, kWhite, kGlass, false);
    const double hubY = -158;
    // Two resting positions of the sails, about 15 and 60 degrees; the other three follow at
    // quarter turns.
    const double start = it.variant == 0 ? 0.26 : 1.05;
    for (int i = 0; i < 4; ++i) {
        // Each sail gets its own saved state, otherwise the shift and the rotation would add up
        // from one to the next. In the turned frame the arm runs along positive y from the hub,
        // and the cloth lies on one side of it.
        p.Save();
        p.Translate(0, hubY);
        p.Rotate(start + i * M_PI / 2);
        p.Rect(-3, 0, 6, 100);
        p.Fill(kWood);
        p.Rect(4, 20, 24, 78);
        p.Fill(Hex(0xf5efe0));
        for (double y = 34; y < 98; y += 16) {
            cairo_move_to(p.cr(), 4, y);
            cairo_line_to(p.cr(), 28, y);
            p.Stroke(Darker(kWood, 0.1), 1.5, 0.7);
        }
        p.Restore();
    }
    // Painted after the sails to cover the place where the four arms meet. The hub is 158 above
    // the ground and the arms are 100 long, so they never reach it.
    p.Circle(0, hubY, 8);
    p.Ball(kMetal, 0, hubY, 8);
}

void DrawShop(Painter& p, const Item& it) {
    const double w = it.w > 0 ? it.w : 170, h = 140;
    p.Shadow(0, 0, w * 0.58, 9);
    p.Rect(-w / 2, -h, w, h);
    p.ShadeX(it.third, -w / 2, w / 2);
    p.Rect(-w / 2 - 6, -h - 10, w + 12, 14);
    p.Fill(Darker(it.third, 0.2));
    // Sign board.
    p.RoundRect(-w * 0.32, -h + 8, w * 0.64, 24, 5);
    p.Fill(Hex(0x3a3346));
    if (Has(it, 0)) {
        for (int i = 0; i < 3; ++i) {
            p.Circle(-18 + i * 18, -h + 20, 6);
            p.Flat(Hex(0xffd34d));
        }
    }
    // Striped awning with a scalloped edge.
    const double aTop = -h + 40, aBottom = -h + 70;
    // An odd number of stripes puts the main colour at both ends. They share the width plus 8
    // units of overhang on each side, so the default of 170 gives stripes about 26.6 wide.
    const int stripes = 7;
    const double sw = (w + 16) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const double x = -w / 2 - 8 + i * sw;
        cairo_move_to(p.cr(), x, aTop);
        cairo_line_to(p.cr(), x + sw, aTop);
        cairo_line_to(p.cr(), x + sw, aBottom);
        cairo_arc_negative(p.cr(), x + sw / 2, aBottom, sw / 2, 0, M_PI);
        cairo_close_path(p.cr());
        p.Shade(i % 2 ? kWhite : it.main, aTop, aBottom + sw / 2);
    }
    // Display window and door.
    Pane(p, -w / 2 + 12, -h + 84, w * 0.48, 44, kWhite, kGlass, false);
    Rng r(it.detail);
    // The goods come after the pane so that they show in front of the glass, and their spacing
    // follows the shop's width as the pane does.
    for (int i = 0; i < 3; ++i) {
        const double x = -w / 2 + 24 + i * w * 0.14;
        p.Circle(x, -h + 118, 8);
        p.Ball(r.Chance(0.5) ? Hex(0xe8a33d) : Hex(0xd9534f), x, -h + 118, 8);
    }
    p.RoundRect(w * 0.16, -66, 34, 66, 4);
    p.Shade(it.second, -66, 0);
    Pane(p, w * 0.16 + 7, -58, 20, 22, it.second, kGlass, false);
    if (Has(it, 1)) {
        p.Poly({w / 2 - 20, 0, w / 2 - 24, -22, w / 2 + 4, -22, w / 2, 0});
        p.Shade(Hex(0xc8693f), -22, 0);
        // Negative angles point up because y grows downwards; -1.57 would be straight up, so the
        // leaves fan out to both sides.
        for (double a : {-2.3, -1.8, -1.3, -0.8}) Leaf(p, w / 2 - 10, -22, a, 26, 7, kLeaf);
    }
}

void DrawTower(Painter& p, const Item& it) {
    const double w = it.w > 0 ? it.w : 120, h = it.h > 0 ? it.h : 260;
    Rng r(it.detail);
    // Roof fittings come before the wall, which hides the foot of the tank.
    if (Has(it, 0)) {
        p.Rect(-w * 0.3, -h - 26, 26, 28);
        p.ShadeX(kWood, -w * 0.3, -w * 0.3 + 26);
        p.Poly({-w * 0.3 - 3, -h - 26, -w * 0.3 + 13, -h - 38, -w * 0.3 + 29, -h - 26});
        p.Fill(Darker(kWood, 0.2));
    }
    if (Has(it, 1)) p.Line(w * 0.25, -h, w * 0.25, -h - 46, 3, kMetal);
    p.Rect(-w / 2, -h, w, h);
    // The upper block joins the same path as the main one, so one ShadeX call spreads a single
    // gradient over both.
    if (it.variant == 1) p.Rect(-w / 2 + 16, -h - 30, w - 32, 32);
    p.ShadeX(it.main, -w / 2, w / 2);
    const int cols = static_cast<int>(w / 34);
    // Shares the wall left over between the windows and both edges. A width of 120 gives 3 columns
    // and a gap of 15, so windows start at -45, -10 and 25 and the last ends 15 from the edge. A
    // width below 34 gives no columns, and the divisor is still 1.
    const double gap = (w - cols * 20) / (cols + 1);
    for (double y = -h + 18; y < -50; y += 38) {
        for (int c = 0; c < cols; ++c) {
            const double x = -w / 2 + gap + c * (20 + gap);
            p.Rect(x, y, 20, 24);
            p.Shade(LitWindow(r), y, y + 24);
        }
    }
    // Comes after the windows, since the lowest row can reach down to the door's height and must
    // lie behind it.
    p.RoundRect(-16, -44, 32, 44, 4);
    p.Shade(it.second, -44, 0);
}

void DrawLighthouse(Painter& p, const Item& it) {
    p.Shadow(0, 0, 44, 8);
    // The beams start inside the lamp room and are painted first, so the tower and lantern cover
    // the point where they meet.
    if (Has(it, 0)) {
        p.Poly({0, -212, -260, -250, -260, -176});
        p.Poly({0, -212, 260, -250, 260, -176});
        p.Flat(Hex(0xfff3b0), 0.35);
    }
    const double bottomW = 36, topW = 24, top = -190;
    p.Poly({-bottomW, 0, -topW, top, topW, top, bottomW, 0});
    p.ShadeX(kWhite, -bottomW, bottomW);
    p.Save();
    // The bands are plain rectangles wider than the tower; this clip cuts them to its tapering
    // sides.
    p.Poly({-bottomW, 0, -topW, top, topW, top, bottomW, 0});
    cairo_clip(p.cr());
    for (int i = 0; i < 3; ++i) {
        p.Rect(-50, top + 22 + i * 60, 100, 28);
        p.Flat(it.main);
    }
    p.Restore();
    // The outline waits until the bands are done and the clip is gone, so that it is neither
    // painted over nor cut to half its width.
    p.Poly({-bottomW, 0, -topW, top, topW, top, bottomW, 0});
    cairo_set_line_width(p.cr(), 2);
    cairo_set_source_rgb(p.cr(), kInk.r, kInk.g, kInk.b);
    cairo_stroke(p.cr());
    p.Rect(-34, top - 6, 68, 8);
    p.Fill(Hex(0x3a3346));
    p.Rect(-18, top - 36, 36, 30);
    p.Shade(Hex(0xffe58a), top - 36, top - 6);
    p.Poly({-24, top - 36, 0, top - 58, 24, top - 36});
    p.Shade(it.main, top - 58, top - 36);
    p.RoundRect(-10, -36, 20, 36, 9);
    p.Fill(Hex(0x4a5a78));
}

void DrawIgloo(Painter& p, const Item& it) {
    p.Shadow(0, 0, 90, 10);
    cairo_new_sub_path(p.cr());
    // The stretch applies only while the arc is added. Cairo keeps path points already
    // transformed, so the dome stays 84 wide on each side after the restore, and painting happens
    // at normal scale.
    cairo_save(p.cr());
    cairo_scale(p.cr(), 1.4, 1);
    cairo_arc(p.cr(), 0, 0, 60, M_PI, 2 * M_PI);
    cairo_restore(p.cr());
    cairo_close_path(p.cr());
    p.Ball(it.main, -30, -40, 90);
    for (double y : {-18.0, -36.0, -52.0}) {
        // Half the width of the stretched dome at height y, so the joints end on its edge: y = -36
        // gives 84 * 0.8 = 67.2. The fmax guards the root in case a height beyond 60 is added.
        const double half = 84 * std::sqrt(std::fmax(0.0, 1 - (y / 60) * (y / 60)));
        cairo_move_to(p.cr(), -half, y);
        cairo_line_to(p.cr(), half, y);
        p.Stroke(Hex(0xa9c4dc), 1.6);
    }
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), 44, 0, 28, M_PI, 2 * M_PI);
    cairo_close_path(p.cr());
    p.Shade(it.main, -28, 0);
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), 46, 0, 17, M_PI, 2 * M_PI);
    cairo_close_path(p.cr());
    p.Flat(Hex(0x33405a));
}

void DrawTent(Painter& p, const Item& it) {
    p.Shadow(0, 0, 80, 9);
    p.Poly({-76, 0, 0, -104, 76, 0});
    p.Shade(it.main, -104, 0);
    p.Poly({-22, 0, 0, -70, 22, 0});
    p.Fill(Hex(0x3a2f3f));
    // The turned-back flap lies over the right part of the dark opening and so has to follow it.
    p.Poly({0, -70, 10, 0, 32, 0});
    p.Fill(it.second);
    p.Line(0, -104, 0, -120, 3, kWood);
    cairo_move_to(p.cr(), -60, -18);
    cairo_line_to(p.cr(), -96, 0);
    cairo_move_to(p.cr(), 60, -18);
    cairo_line_to(p.cr(), 96, 0);
    p.Stroke(Hex(0xe9dfc8), 1.6);
}

void DrawPyramid(Painter& p, const Item& it) {
    p.Poly({-120, 0, 0, -130, 0, 0});
    p.Fill(it.main);
    p.Poly({0, -130, 120, 0, 0, 0});
    p.Fill(Darker(it.main, 0.2));
    for (double y = -20; y > -125; y -= 20) {
        // Shrinks evenly from 120 at the ground to 0 at the tip, so each course ends on the
        // slopes: about 101.5 at y = -20. The loop stops short of the tip, where half would turn
        // negative beyond -130.
        const double half = 120 * (1 + y / 130);
        cairo_move_to(p.cr(), -half, y);
        cairo_line_to(p.cr(), half, y);
        p.Stroke(Darker(it.main, 0.25), 1.2, 0.6);
    }
}

void DrawLampPost(Painter& p, const Item& it) {
    p.Shadow(0, 0, 18, 4);
    // The halo goes first so that the post and lamp stay crisp in front of it. Its gradient fades
    // to nothing exactly at the circle's edge, which leaves no visible rim.
    if (Has(it, 0)) {
        p.Circle(0, -150, 40);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, -150, 0, 0, -150, 40);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.93, 0.6, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.93, 0.6, 0);
        cairo_set_source(p.cr(), g);
        cairo_fill(p.cr());
        cairo_pattern_destroy(g);
    }
    p.Rect(-8, -10, 16, 10);
    p.Fill(it.main);
    p.Rect(-3.5, -140, 7, 132);
    p.ShadeX(it.main, -3.5, 3.5);
    if (it.variant == 1) {
        p.Line(0, -140, 30, -150, 3, it.main);
        p.Line(0, -140, -30, -150, 3, it.main);
        for (double x : {-30.0, 30.0}) {
            p.Poly({x - 9, -150, x + 9, -150, x + 5, -166, x - 5, -166});
            p.Shade(Hex(0xffe9a3), -166, -150);
        }
        // The two-armed form has its heads already and must not get the single head below.
        return;
    }
    p.Poly({-11, -140, 11, -140, 8, -164, -8, -164});
    p.Shade(Hex(0xffe9a3), -164, -140);
    p.Poly({-14, -164, 0, -176, 14, -164});
    p.Fill(it.main);
}

void DrawBench(Painter& p, const Item& it) {
    p.Shadow(0, 0, 56, 6);
    p.Line(-40, 0, -40, -30, 4, kInk);
    p.Line(40, 0, 40, -30, 4, kInk);
    p.RoundRect(-56, -34, 112, 9, 3);
    p.Shade(it.main, -34, -25);
    p.RoundRect(-56, -62, 112, 9, 3);
    // Both back slats are in one path, so the gradient from -62 to -41 runs across the pair.
    p.RoundRect(-56, -50, 112, 9, 3);
    p.Shade(it.main, -62, -41);
    p.Line(-44, -34, -44, -62, 3, kInk);
    p.Line(44, -34, 44, -62, 3, kInk);
}

void DrawMailbox(Painter& p, const Item& it) {
    p.Shadow(0, 0, 20, 4);
    p.Rect(-4, -58, 8, 58);
    p.ShadeX(kWood, -4, 4);
    cairo_new_sub_path(p.cr());
    cairo_move_to(p.cr(), -22, -56);
    cairo_line_to(p.cr(), -22, -80);
    // The two quarter arcs meet the straight sides and the top at their tangents, which rounds the
    // upper corners without a kink.
    cairo_arc(p.cr(), -6, -80, 16, M_PI, 1.5 * M_PI);
    cairo_line_to(p.cr(), 6, -96);
    cairo_arc(p.cr(), 6, -80, 16, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(p.cr(), 22, -56);
    cairo_close_path(p.cr());
    p.Shade(it.main, -96, -56);
    if (Has(it, 0)) {
        p.Rect(22, -92, 4, 26);
        p.Rect(22, -92, 14, 10);
        p.Fill(Hex(0xf2c14e));
    }
}

void DrawTrafficLight(Painter& p, const Item& it) {
    p.Shadow(0, 0, 16, 4);
    p.Rect(-3.5, -118, 7, 118);
    p.ShadeX(Hex(0x4a4f5c), -3.5, 3.5);
    p.RoundRect(-15, -176, 30, 66, 7);
    p.Shade(Hex(0x3b3f4a), -176, -110);
    const Rgb on[3] = {Hex(0xf0463c), Hex(0xf5c542), Hex(0x47c76b)};
    for (int i = 0; i < 3; ++i) {
        const double y = -162 + i * 20;
        // Variant 0 lights the top lamp, 1 the middle and 2 the bottom one; another value leaves
        // all three dark.
        const bool lit = it.variant == i;
        p.Circle(0, y, 7.5);
        p.Ball(lit ? on[i] : Darker(on[i], 0.65), 0, y, 7.5);
    }
}

void DrawDome(Painter& p, const Item& it) {
    p.Shadow(0, 0, 90, 10);
    p.RoundRect(-84, -24, 168, 24, 6);
    p.Shade(it.main, -24, 0);
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), 0, -24, 66, M_PI, 2 * M_PI);
    cairo_close_path(p.cr());
    p.Ball(it.second, -20, -60, 80);
    for (double a : {-2.6, -2.0, -1.57, -1.1, -0.5}) {
        cairo_move_to(p.cr(), 0, -24);
        // Converts each angle into a point on the dome's rim, 66 from its centre at (0, -24), so
        // the ribs end on the edge. The sines are negative, which sends them upwards.
        cairo_line_to(p.cr(), std::cos(a) * 66, -24 + std::sin(a) * 66);
        p.Stroke(kWhite, 1.5, 0.5);
    }
    // The side block follows the dome because it overlaps its right edge, which reaches x = 66.
    p.RoundRect(60, -44, 40, 44, 8);
    p.Shade(it.main, -44, 0);
    p.Circle(80, -24, 8);
    p.Shade(kGlass, -32, -16);
}

void DrawCrate(Painter& p, const Item& it) {
    p.Shadow(0, 0, 34, 6);
    p.Rect(-30, -56, 60, 56);
    p.Shade(it.main, -56, 0);
    p.Rect(-30, -56, 60, 56);
    p.Stroke(Darker(it.main, 0.3), 4);
    cairo_move_to(p.cr(), -28, -54);
    cairo_line_to(p.cr(), 28, -2);
    p.Stroke(Darker(it.main, 0.3), 4);
}

void DrawBarrel(Painter& p, const Item& it) {
    p.Shadow(0, 0, 28, 6);
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -22, 0);
    // The control points at 30 pull the sides out to only 28 at mid height, (22 + 90 + 90 + 22) /
    // 8, which is why the shading spans -28 to 28.
    cairo_curve_to(cr, -30, -20, -30, -44, -22, -64);
    cairo_line_to(cr, 22, -64);
    cairo_curve_to(cr, 30, -44, 30, -20, 22, 0);
    cairo_close_path(cr);
    p.ShadeX(it.main, -28, 28);
    for (double y : {-12.0, -52.0}) {
        p.Rect(-27, y - 3, 54, 6);
        p.Fill(kMetal);
    }
}

void DrawChest(Painter& p, const Item& it) {
    p.Shadow(0, 0, 50, 7);
    if (Has(it, 0)) {
        for (int i = 0; i < 6; ++i) {
            p.Circle(-24 + i * 10, -50 - (i % 2) * 5, 7);
            p.Ball(Hex(0xf6c644), -24 + i * 10, -52, 7);
        }
    }
    p.Rect(-44, -46, 88, 46);
    p.Shade(it.main, -46, 0);
    cairo_new_sub_path(p.cr());
    cairo_move_to(p.cr(), -44, -46);
    // The curve peaks at -68.5, not at its control height of -76, so shading from -70 covers the
    // lid.
    cairo_curve_to(p.cr(), -44, -76, 44, -76, 44, -46);
    cairo_close_path(p.cr());
    p.Shade(Lighter(it.main, 0.1), -70, -46);
    for (double x : {-30.0, 30.0}) {
        p.Rect(x - 4, -66, 8, 66);
        p.Fill(Hex(0xd6a93a));
    }
    p.Rect(-7, -52, 14, 14);
    p.Fill(Hex(0xd6a93a));
}

void DrawAnchor(Painter& p, const Item& it) {
    p.Circle(0, -96, 9);
    p.Stroke(it.main, 5);
    p.Line(0, -86, 0, -10, 7, it.main);
    p.Line(-18, -68, 18, -68, 6, it.main);
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), 0, -38, 32, 0.3, M_PI - 0.3);
    // The wide stroke in the outline colour goes first; the narrower one over it leaves a border
    // of 1.5 on each side. Stroking uses up the path, so the arc is built for each. Positive
    // angles give the lower half of the circle.
    p.Stroke(Painter::OutlineOf(it.main), 10);
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), 0, -38, 32, 0.3, M_PI - 0.3);
    p.Stroke(it.main, 7);
}

void DrawFlag(Painter& p, const Item& it) {
    p.Shadow(0, 0, 12, 3);
    p.Line(0, 0, 0, -120, 3.5, Hex(0xd8d8e0));
    cairo_t* cr = p.cr();
    cairo_move_to(cr, 2, -118);
    cairo_curve_to(cr, 22, -126, 40, -110, 62, -118);
    cairo_line_to(cr, 62, -82);
    cairo_curve_to(cr, 40, -74, 22, -90, 2, -82);
    cairo_close_path(cr);
    p.Shade(it.main, -126, -74);
    // The band repeats the wave of the cloth, its upper edge 14 below the flag's top and its lower
    // edge 14 above the flag's bottom. A change to the cloth's curves needs the same change here.
    cairo_move_to(cr, 2, -104);
    cairo_curve_to(cr, 22, -112, 40, -96, 62, -104);
    cairo_line_to(cr, 62, -96);
    cairo_curve_to(cr, 40, -88, 22, -104, 2, -96);
    cairo_close_path(cr);
    p.Flat(it.second);
}

void DrawSled(Painter& p, const Item& it) {
    p.Shadow(0, 0, 50, 6);
    cairo_move_to(p.cr(), -50, -4);
    cairo_line_to(p.cr(), 42, -4);
    cairo_curve_to(p.cr(), 56, -4, 60, -16, 52, -22);
    p.Stroke(Painter::OutlineOf(kMetal), 6);
    // The same runner again, narrower, over its outline colour. Both copies must keep the same
    // points or the border becomes uneven.
    cairo_move_to(p.cr(), -50, -4);
    cairo_line_to(p.cr(), 42, -4);
    cairo_curve_to(p.cr(), 56, -4, 60, -16, 52, -22);
    p.Stroke(kMetal, 3.5);
    for (double x : {-34.0, 26.0}) p.Line(x, -4, x, -18, 3, kMetal);
    // The seat comes last and covers the top 2 units of the struts.
    p.RoundRect(-46, -28, 90, 12, 4);
    p.Shade(it.main, -28, -16);
}

}  // namespace levelgen
