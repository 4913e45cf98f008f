// Kitchen art around the middle of the base; wall-hung things (window, cabinet, clock, picture) around their
// middle, the lamp from its ceiling point down.
#include "tools/levelgen/IndoorArt.h"

#include <cmath>

#include "tools/levelgen/ArtKit.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {

namespace {

// Draws each kitchen object by laying paths on the painter in the item's own coordinates, where y
// grows downwards, so a standing thing has its base near 0 and its height in negative numbers.
// Later paint hides earlier paint, so the order of calls decides what lies in front. An item's
// variant picks a shape, Has tests the parts bit that switches a detail on, and main and second
// supply colours. Where placement or colour is random, the Rng is seeded from the item's detail,
// so that redrawing an item repeats the same draws.
bool Has(const Item& it, int bit) { return (it.parts >> bit) & 1u; }

// Two wisps, each pulled left and then right on its way up, add 34 units above top. Callers pass a
// top just above the rim: the mug's rim ellipse ends at -57 and its steam starts at -58.
void Steam(Painter& p, double x, double top) {
    for (double dx : {-10.0, 6.0}) {
        cairo_move_to(p.cr(), x + dx, top);
        cairo_curve_to(p.cr(), x + dx - 8, top - 12, x + dx + 8, top - 22, x + dx, top - 34);
        p.Stroke(kWhite, 4, 0.75);
    }
}

}  // namespace

void DrawWindow(Painter& p, const Item& it) {
    const double w = 200, h = 160;
    p.Rect(-w / 2 - 12, -h / 2 - 12, w + 24, h + 24);
    p.Shade(kWhite, -h / 2 - 12, h / 2 + 12);
    p.Save();
    p.Rect(-w / 2, -h / 2, w, h);
    cairo_clip(p.cr());
    // cairo_clip consumes the path, so the pane is traced a second time to be painted.
    p.Rect(-w / 2, -h / 2, w, h);
    p.FlatGradient(Hex(0x7cc3ef), Hex(0xd8f0fb), -h / 2, h / 2);
    // The hills are ellipses reaching well below the pane: this one spans y 40 to 180 while the
    // pane ends at 80, and the clip cuts off the rest.
    p.Ellipse(-30, h / 2 + 30, 140, 70);
    p.Fill(Hex(0x8cc56a));
    p.Ellipse(70, h / 2 + 40, 110, 80);
    p.Fill(Hex(0x6fae55));
    p.Circle(50, -h / 4, 18);
    p.Flat(Hex(0xfff1a8));
    // Lifts the clip before the sill and curtains, which lie partly outside the pane and would be
    // cut off.
    p.Restore();
    p.Rect(-4, -h / 2, 8, h);
    p.Rect(-w / 2, -4, w, 8);
    p.Fill(kWhite);
    p.RoundRect(-w / 2 - 22, h / 2 + 8, w + 44, 14, 4);
    p.Shade(kWhite, h / 2 + 8, h / 2 + 22);
    if (Has(it, 0)) {
        for (double side : {-1.0, 1.0}) {
            cairo_t* cr = p.cr();
            // Mirrored by side: x0 is the outer edge at 126 and x1 the inner top corner at 66. The
            // inner edge sweeps out to 104, so the curtain narrows from 60 to 22 units.
            const double x0 = side * (w / 2 + 26), x1 = side * (w / 2 - 34);
            cairo_move_to(cr, x0, -h / 2 - 22);
            cairo_line_to(cr, x1, -h / 2 - 22);
            cairo_curve_to(cr, x1, 0, side * (w / 2 - 4), h / 4, side * (w / 2 + 4), h / 2 + 6);
            cairo_line_to(cr, x0, h / 2 + 6);
            cairo_close_path(cr);
            p.ShadeX(it.main, std::fmin(x0, x1), std::fmax(x0, x1));
        }
        // Painted after the curtains to cover their top edge: the rod spans -108 to -99 and they
        // start at -102.
        p.RoundRect(-w / 2 - 34, -h / 2 - 28, w + 68, 9, 4);
        p.Fill(kWood);
    }
}

void DrawCabinet(Painter& p, const Item& it) {
    const double w = it.w > 0 ? it.w : 220, h = 120;
    p.Rect(-w / 2, -h / 2, w, h);
    p.Shade(it.main, -h / 2, h / 2);
    const int doors = it.variant == 1 ? 3 : 2;
    const double dw = w / doors;
    for (int i = 0; i < doors; ++i) {
        const double x = -w / 2 + i * dw;
        p.RoundRect(x + 7, -h / 2 + 7, dw - 14, h - 14, 5);
        p.Shade(Lighter(it.main, 0.1), -h / 2, h / 2);
        // Left-hand doors carry the handle on their right edge, the others on their left, so two
        // doors have handles meeting in the middle. Dividing by 2.0 groups the middle one of three
        // doors (1 < 1.5) with the left one; whole-number division would not.
        const double kx = i < doors / 2.0 ? x + dw - 18 : x + 18;
        p.RoundRect(kx - 3, h / 2 - 34, 6, 20, 3);
        p.Fill(kMetal);
    }
}

void DrawStove(Painter& p, const Item& it) {
    p.Rect(-70, -150, 140, 150);
    p.Shade(it.main, -150, 0);
    p.Rect(-70, -150, 140, 14);
    p.Fill(Hex(0x3a3346));
    for (int i = 0; i < 4; ++i) {
        p.Circle(-48 + i * 32, -128, 6);
        p.Ball(Hex(0x4a4f5c), -48 + i * 32, -128, 6);
    }
    p.RoundRect(-56, -110, 112, 90, 8);
    p.Shade(Darker(it.main, 0.1), -110, -20);
    p.RoundRect(-44, -96, 88, 56, 6);
    p.Shade(Hex(0x3a3346), -96, -40);
    if (Has(it, 0)) {
        p.RoundRect(-38, -90, 76, 44, 6);
        p.Flat(Hex(0xf6a64b), 0.5);
    }
    p.RoundRect(-40, -106, 80, 6, 3);
    p.Fill(kMetal);
}

void DrawFridge(Painter& p, const Item& it) {
    p.Shadow(0, 0, 60, 6);
    p.RoundRect(-56, -280, 112, 280, 14);
    p.ShadeX(it.main, -56, 56);
    cairo_move_to(p.cr(), -56, -180);
    cairo_line_to(p.cr(), 56, -180);
    p.Stroke(Darker(it.main, 0.3), 3);
    p.RoundRect(38, -262, 7, 56, 3);
    p.RoundRect(38, -160, 7, 80, 3);
    p.Fill(kMetal);
    if (Has(it, 0)) {
        const Rgb magnets[4] = {Hex(0xe8483f), Hex(0x3f86c8), Hex(0xf2c14e), Hex(0x4fae6a)};
        Rng r(it.detail);
        for (int i = 0; i < 4; ++i) {
            // Two columns by two rows: i = 3 gives x = -40 + 34 = -6 and y = -150 + 30 = -120,
            // shifted by up to 4 either way.
            const double x = -40 + (i % 2) * 34, y = -150 + (i / 2) * 30 + r.Range(-4, 4);
            p.RoundRect(x, y, 20, 16, 4);
            p.Fill(magnets[i]);
        }
    }
}

void DrawPot(Painter& p, const Item& it) {
    if (Has(it, 0)) Steam(p, 0, -76);
    p.RoundRect(-58, -56, 18, 8, 4);
    p.RoundRect(40, -56, 18, 8, 4);
    p.Fill(Darker(it.main, 0.3));
    p.RoundRect(-44, -62, 88, 62, 10);
    p.ShadeX(it.main, -44, 44);
    p.Ellipse(0, -64, 48, 9);
    p.Shade(Lighter(it.main, 0.1), -73, -55);
    p.Circle(0, -74, 6);
    p.Ball(kMetal, 0, -74, 6);
}

void DrawPan(Painter& p, const Item& it) {
    // Starts at x = 40, inside the pan's half-width of 48, so the pan covers the joint.
    p.Line(40, -12, 96, -26, 9, Hex(0x3a3346));
    p.Ellipse(0, -12, 48, 14);
    p.Shade(it.main, -26, 2);
    p.Ellipse(0, -14, 38, 9);
    p.Fill(Hex(0x3a3346));
    if (Has(it, 0)) {
        p.Ellipse(-6, -15, 18, 6);
        p.Fill(kWhite);
        p.Ellipse(-4, -16, 6, 3.5);
        p.Ball(Hex(0xf6b731), -4, -16, 6);
    }
}

void DrawKettle(Painter& p, const Item& it) {
    // A new sub-path keeps cairo_arc from joining the arc to a leftover current point with a line.
    // The arc is stroked twice, 9 wide and then 6, which leaves an outline of 1.5 units on each
    // side.
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), 0, -70, 26, M_PI * 1.05, M_PI * 1.95);
    p.Stroke(Painter::OutlineOf(kInk), 9);
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), 0, -70, 26, M_PI * 1.05, M_PI * 1.95);
    p.Stroke(Hex(0x3a3346), 6);
    p.Poly({30, -30, 62, -60, 68, -56, 38, -16});
    p.Fill(it.main);
    cairo_move_to(p.cr(), -40, 0);
    cairo_curve_to(p.cr(), -46, -40, -30, -62, 0, -62);
    cairo_curve_to(p.cr(), 30, -62, 46, -40, 40, 0);
    cairo_close_path(p.cr());
    p.Ball(it.main, -12, -44, 50);
    p.Circle(0, -64, 6);
    p.Fill(Hex(0x3a3346));
}

void DrawMug(Painter& p, const Item& it) {
    if (Has(it, 1)) Steam(p, 0, -58);
    // The handle is a whole ring; its left part disappears under the body, whose right edge is at
    // 26, so only the loop outside shows.
    p.Circle(28, -26, 12);
    p.Stroke(Painter::OutlineOf(it.main), 9);
    p.Circle(28, -26, 12);
    p.Stroke(it.main, 6);
    p.RoundRect(-26, -52, 52, 52, 7);
    p.ShadeX(it.main, -26, 26);
    p.Ellipse(0, -52, 26, 5);
    p.Fill(Darker(Hex(0x6b4326), 0.1));
    if (Has(it, 0)) {
        cairo_t* cr = p.cr();
        cairo_move_to(cr, 0, -14);
        cairo_curve_to(cr, -20, -26, -10, -42, 0, -32);
        cairo_curve_to(cr, 10, -42, 20, -26, 0, -14);
        cairo_close_path(cr);
        p.Flat(it.second);
    }
}

void DrawPlates(Painter& p, const Item& it) {
    const int n = it.variant == 1 ? 6 : 3;
    for (int i = 0; i < n; ++i) {
        // Built from the bottom up so that each plate covers part of the one below: with six
        // plates the centres run from -6 to -51.
        const double y = -6 - i * 9;
        p.Ellipse(0, y, 50, 9);
        p.Shade(kWhite, y - 9, y + 9);
        p.Ellipse(0, y - 1, 50, 4);
        p.Stroke(it.main, 2.5);
    }
}

void DrawFruitBowl(Painter& p, const Item& it) {
    Rng r(it.detail);
    const double fruits[5][3] = {{-30, -40, 16}, {-4, -46, 18}, {24, -40, 16}, {-16, -60, 15}, {12, -62, 15}};
    const Rgb colours[3] = {Hex(0xe5484d), Hex(0xf39a2b), Hex(0x8cc63f)};
    for (const auto& f : fruits) {
        p.Circle(f[0], f[1], f[2]);
        // The index must stay below 3, so Int has to leave out its upper bound; the choice of
        // another variant in Differences.cpp relies on the same.
        p.Ball(colours[r.Int(0, 3)], f[0], f[1], f[2]);
    }
    if (Has(it, 0)) {
        cairo_t* cr = p.cr();
        cairo_move_to(cr, -34, -62);
        cairo_curve_to(cr, -20, -92, 20, -96, 40, -72);
        cairo_curve_to(cr, 20, -82, -14, -80, -34, -62);
        cairo_close_path(cr);
        p.Shade(Hex(0xf5d547), -92, -62);
    }
    // The bowl is painted last so that its rim at -36 hides the lower part of the front fruit,
    // which reaches down to about -24.
    cairo_move_to(p.cr(), -56, -36);
    cairo_curve_to(p.cr(), -50, 2, 50, 2, 56, -36);
    cairo_close_path(p.cr());
    p.Shade(it.main, -36, 0);
}

void DrawBottle(Painter& p, const Item& it) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -18, 0);
    cairo_line_to(cr, -18, -66);
    cairo_curve_to(cr, -18, -82, -7, -86, -7, -98);
    cairo_line_to(cr, -7, -116);
    cairo_line_to(cr, 7, -116);
    cairo_line_to(cr, 7, -98);
    cairo_curve_to(cr, 7, -86, 18, -82, 18, -66);
    cairo_line_to(cr, 18, 0);
    cairo_close_path(cr);
    p.ShadeX(it.main, -18, 18);
    p.Rect(-18, -54, 36, 30);
    p.Fill(it.second);
    p.Rect(-8, -124, 16, 9);
    p.Fill(Hex(0xc8a06a));
}

void DrawJar(Painter& p, const Item& it) {
    p.RoundRect(-26, -62, 52, 62, 9);
    p.Fill(Lighter(kGlass, 0.5));
    p.RoundRect(-22, -48, 44, 46, 7);
    p.Shade(it.main, -48, -2);
    p.RoundRect(-28, -74, 56, 14, 4);
    p.Shade(it.second, -74, -60);
    p.Rect(-16, -38, 32, 18);
    p.Flat(kWhite, 0.9);
}

void DrawClock(Painter& p, const Item& it) {
    p.Circle(0, 0, 44);
    p.Ball(it.main, -10, -10, 50);
    p.Circle(0, 0, 35);
    p.Fill(kWhite);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        // Angle 0 points to three o'clock, and i % 3 is 0 at the quarters, which get the larger
        // dots.
        p.Circle(std::cos(a) * 28, std::sin(a) * 28, i % 3 ? 1.6 : 2.8);
        p.Flat(kInk);
    }
    // Paired by index and measured clockwise from three o'clock: variant 0 has the hour hand at
    // -90 + 60 = -30 degrees, which is two, and the minute hand at twelve.
    const double hourAngles[3] = {-M_PI / 2 + M_PI / 3, M_PI / 2 + M_PI / 6, M_PI};
    const double minuteAngles[3] = {-M_PI / 2, M_PI / 2, -M_PI / 2 + M_PI / 6};
    const int v = it.variant % 3;
    p.Line(0, 0, std::cos(hourAngles[v]) * 17, std::sin(hourAngles[v]) * 17, 4, kInk);
    p.Line(0, 0, std::cos(minuteAngles[v]) * 26, std::sin(minuteAngles[v]) * 26, 2.6, kInk);
    p.Circle(0, 0, 3.5);
    p.Flat(it.second);
}

void DrawPottedPlant(Painter& p, const Item& it) {
    Rng r(it.detail);
    if (it.variant == 1) {
        p.RoundRect(-12, -90, 24, 70, 12);
        p.RoundRect(-30, -70, 12, 30, 6);
        p.RoundRect(-30, -46, 22, 10, 5);
        p.ShadeX(kLeaf, -30, 12);
    } else {
        for (int i = 0; i < 7; ++i) {
            // Fans seven leaves around straight up, from 3 * 0.36 = 1.08 radians on the left to as
            // much on the right. Their root at -36 is hidden by the pot, painted later.
            const double a = -M_PI / 2 + (i - 3) * 0.36;
            Leaf(p, 0, -36, a, r.Range(50, 70), 11, i % 2 ? kLeaf : Darker(kLeaf, 0.15));
        }
        if (it.variant == 2) {
            for (int i = 0; i < 3; ++i)
                Blossom(p, -22 + i * 22, -90 + (i % 2) * 14, 9, it.second, Hex(0xffe066));
        }
    }
    p.Poly({-26, -40, 26, -40, 20, 0, -20, 0});
    p.Shade(it.main, -40, 0);
    p.RoundRect(-30, -46, 60, 10, 3);
    p.Shade(it.main, -46, -36);
}

void DrawLamp(Painter& p, const Item& it) {
    p.Line(0, 0, 0, 70, 2, kInk);
    if (Has(it, 0)) {
        // The light cone reaches y = 200, so switching this part on makes the drawn area much
        // taller than the shade, which ends at 110.
        p.Poly({-40, 110, 40, 110, 90, 200, -90, 200});
        p.Flat(Hex(0xfff1b8), 0.3);
    }
    cairo_move_to(p.cr(), -42, 110);
    cairo_curve_to(p.cr(), -40, 76, -20, 68, 0, 68);
    cairo_curve_to(p.cr(), 20, 68, 40, 76, 42, 110);
    cairo_close_path(p.cr());
    p.Shade(it.main, 68, 110);
    p.Ellipse(0, 110, 14, 6);
    p.Flat(Hex(0xfff1b8));
}

void DrawToaster(Painter& p, const Item& it) {
    if (Has(it, 0)) {
        // The slices reach down to -52 and the body starts at -64, so 18 of their 30 units stick
        // out.
        p.RoundRect(-30, -82, 24, 30, 6);
        p.RoundRect(4, -82, 24, 30, 6);
        p.Shade(Hex(0xd9a25e), -82, -52);
    }
    p.RoundRect(-48, -64, 96, 64, 16);
    p.Shade(it.main, -64, 0);
    p.RoundRect(-34, -66, 28, 6, 3);
    p.RoundRect(4, -66, 28, 6, 3);
    p.Flat(Hex(0x3a3346));
    p.RoundRect(48, -40, 10, 8, 3);
    p.Fill(Hex(0x3a3346));
    p.RoundRect(-48, -64, 96, 64, 16);
    p.Gloss(-26, -50, 30, 0.35);
}

void DrawVase(Painter& p, const Item& it) {
    for (int i = 0; i < 3; ++i) {
        const double x = -16 + i * 16, top = -118 + (i % 2) * 16;
        // Stems start at y = -60, inside the neck whose top is at -70; the vase is painted last to
        // hide their ends.
        p.Line(0, -60, x, top, 3, Hex(0x4f8f3a));
        if (it.variant == 1) {
            cairo_move_to(p.cr(), x - 10, top);
            cairo_line_to(p.cr(), x - 10, top - 14);
            cairo_line_to(p.cr(), x - 4, top - 8);
            cairo_line_to(p.cr(), x, top - 18);
            cairo_line_to(p.cr(), x + 4, top - 8);
            cairo_line_to(p.cr(), x + 10, top - 14);
            cairo_line_to(p.cr(), x + 10, top);
            cairo_curve_to(p.cr(), x + 10, top + 10, x - 10, top + 10, x - 10, top);
            cairo_close_path(p.cr());
            p.Shade(it.second, top - 18, top + 8);
        } else {
            Blossom(p, x, top, 11, it.second, Hex(0xffe066));
        }
    }
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -12, -70);
    cairo_curve_to(cr, -12, -56, -30, -44, -28, -20);
    cairo_curve_to(cr, -26, -4, -18, 0, 0, 0);
    cairo_curve_to(cr, 18, 0, 26, -4, 28, -20);
    cairo_curve_to(cr, 30, -44, 12, -56, 12, -70);
    cairo_close_path(cr);
    p.ShadeX(it.main, -28, 28);
}

void DrawTable(Painter& p, const Item& it) {
    const double w = it.w > 0 ? it.w : 260;
    p.Shadow(0, 0, w * 0.55, 8);
    for (double x : {-w / 2 + 18, w / 2 - 18}) {
        p.Rect(x - 6, -100, 12, 100);
        p.ShadeX(it.main, x - 6, x + 6);
    }
    if (Has(it, 0)) {
        p.Poly({-w / 2 - 14, -110, w / 2 + 14, -110, w / 2 + 22, -66, -w / 2 - 22, -66});
        p.Shade(it.second, -110, -66);
        // For w = 260 the stripes start at -138 and step by 30 while below 130: nine in all, the
        // last from 102 to 116.
        for (double x = -w / 2 - 8; x < w / 2; x += 30) {
            p.Rect(x, -108, 14, 40);
            p.Flat(kWhite, 0.5);
        }
        return;
    }
    p.RoundRect(-w / 2 - 10, -112, w + 20, 16, 4);
    p.Shade(it.main, -112, -96);
}

void DrawChair(Painter& p, const Item& it) {
    p.Shadow(0, 0, 36, 5);
    p.Rect(-28, -150, 10, 150);
    p.ShadeX(it.main, -28, -18);
    p.Rect(24, -72, 8, 72);
    p.Rect(-10, -72, 8, 64);
    p.ShadeX(it.main, -10, 32);
    for (double y : {-140.0, -116.0}) {
        p.RoundRect(-30, y, 12, 14, 3);
        p.Fill(Darker(it.main, 0.1));
    }
    p.RoundRect(-32, -80, 68, 12, 4);
    p.Shade(it.main, -80, -68);
    if (it.variant == 1) {
        p.RoundRect(-28, -92, 60, 14, 6);
        p.Shade(it.second, -92, -78);
    }
}

void DrawPicture(Painter& p, const Item& it) {
    const double w = 130, h = 96;
    p.Rect(-w / 2 - 9, -h / 2 - 9, w + 18, h + 18);
    p.Shade(it.main, -h / 2 - 9, h / 2 + 9);
    p.Save();
    p.Rect(-w / 2, -h / 2, w, h);
    cairo_clip(p.cr());
    if (it.variant == 0) {
        p.Rect(-w / 2, -h / 2, w, h);
        p.FlatGradient(Hex(0x9fd3f0), Hex(0xe8f6fc), -h / 2, h / 2);
        p.Poly({-w / 2, h / 2, -20, -20, 10, 10, 30, -6, w / 2, h / 2});
        p.Fill(Hex(0x7b8fa6));
        p.Poly({-20, -20, -30, -8, -10, -8});
        p.Flat(kWhite);
    } else if (it.variant == 1) {
        p.Rect(-w / 2, -h / 2, w, h);
        p.FlatGradient(Hex(0xffb877), Hex(0xffe4b0), -h / 2, h / 2);
        p.Circle(0, 8, 24);
        p.Flat(Hex(0xfff1a8));
        // The sea starts at 14 and covers the lower part of the sun, which reaches down to 32; the
        // clip trims the sea at the picture's edge.
        p.Rect(-w / 2, 14, w, h);
        p.Flat(Hex(0x4d8fcf));
    } else {
        p.Rect(-w / 2, -h / 2, w, h);
        p.Flat(Hex(0xf1e6c8));
        Blossom(p, -26, -4, 18, it.second, Hex(0xffe066));
        Blossom(p, 24, 10, 14, Hex(0xe86f9a), Hex(0xffe066));
    }
    p.Restore();
    // Drawn after Restore, since the clip would cut off the outer half of the line.
    p.Rect(-w / 2, -h / 2, w, h);
    p.Stroke(kInk, 1.5, 0.7);
}

void DrawApple(Painter& p, const Item& it) {
    p.Line(0, -30, 3, -40, 3, kWood);
    Leaf(p, 3, -36, -0.6, 16, 5, kLeaf);
    p.Circle(-8, -16, 16);
    p.Circle(8, -16, 16);
    p.Ball(it.main, -6, -20, 22);
}

void DrawCake(Painter& p, const Item& it) {
    p.Ellipse(0, -2, 66, 10);
    p.Fill(kWhite);
    p.RoundRect(-52, -44, 104, 40, 6);
    p.Shade(it.second, -44, -4);
    p.RoundRect(-42, -78, 84, 36, 6);
    p.Shade(it.second, -78, -42);
    for (double y : {-44.0, -78.0}) {
        // Both tiers are already painted, so the lower icing also covers the foot of the upper
        // tier. The half-width is 42 for y = -78 and 52 for y = -44.
        const double half = y < -60 ? 42 : 52;
        cairo_move_to(p.cr(), -half, y);
        for (double x = -half; x < half; x += 14) {
            // Each scallop hangs 0.75 * 12 = 9 units below y; the upper tier's 84 units take six
            // of 14.
            cairo_curve_to(p.cr(), x + 2, y + 12, x + 12, y + 12, x + 14, y);
        }
        cairo_line_to(p.cr(), half, y - 6);
        cairo_line_to(p.cr(), -half, y - 6);
        cairo_close_path(p.cr());
        p.Fill(it.main);
    }
    if (Has(it, 0)) {
        p.Circle(0, -92, 9);
        p.Ball(Hex(0xd9263b), 0, -92, 9);
    }
    if (Has(it, 1)) {
        for (double x : {-24.0, 24.0}) {
            p.Rect(x - 3, -104, 6, 22);
            p.Fill(Hex(0x6fb3e8));
            LeafPath(p, x, -106, -M_PI / 2, 12, 4);
            p.Flat(Hex(0xffc23d));
        }
    }
}

}  // namespace levelgen
