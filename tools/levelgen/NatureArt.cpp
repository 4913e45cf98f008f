// Natural things, drawn around their base point with up as negative y.
#include "tools/levelgen/NatureArt.h"

#include <cmath>
#include <vector>

#include "tools/levelgen/ArtKit.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {

namespace {

// Paints each item around a local origin with paths built through Painter or directly in cairo,
// followed by a call that paints and uses up the path. Shapes gathered before one shaded fill come
// out as a single silhouette, because the outline is stroked first and the fill hides the lines
// inside. Later calls cover earlier ones, so shadows come first and small details last. The item
// supplies the colours, the variant, the bits for optional parts and the seed for irregular
// shapes, and the order of random draws is part of the look.
struct Blob {
    double x, y, r;
};

void BlobPath(Painter& p, const std::vector<Blob>& blobs) {
    for (const Blob& b : blobs) p.Circle(b.x, b.y, b.r);
}

// Bits count from 0, so Has(it, 1) tests the mask 2.
bool Has(const Item& it, int bit) { return (it.parts >> bit) & 1u; }

}  // namespace

void DrawTree(Painter& p, const Item& it) {
    Rng r(it.detail);
    p.Shadow(0, 0, 52, 9);
    if (it.variant == 1) {
        // Pine: three tiers.
        p.Rect(-8, -34, 16, 34);
        p.ShadeX(it.second, -8, 8);
        // Each row is base y, half width and tip y. The second tier's base at -62 lies below the
        // first tip at -92, so the three join into one outline.
        const double tiers[3][3] = {{-22, 58, -92}, {-62, 46, -132}, {-100, 34, -172}};
        for (const auto& t : tiers) {
            cairo_move_to(p.cr(), -t[1], t[0]);
            cairo_curve_to(p.cr(), -t[1] * 0.4, t[0] + 8, t[1] * 0.4, t[0] + 8, t[1], t[0]);
            cairo_line_to(p.cr(), 0, t[2]);
            cairo_close_path(p.cr());
        }
        p.Shade(it.main, -172, -16);
        if (Has(it, 1)) {
            for (const auto& t : tiers) {
                // The cap takes 42% of both the tier's height and its half width, which puts its
                // outer corners on the tier's slope. For the lowest tier, y is -92 + 70 * 0.42 =
                // -62.6 and half is 24.36.
                const double top = t[2], half = t[1] * 0.42, y = top + (t[0] - top) * 0.42;
                p.Poly({0, top, half, y, half * 0.45, y - 5, 0, y + 4, -half * 0.5, y - 4, -half, y});
                p.Fill(kWhite);
            }
        }
        return;
    }
    // Broadleaf trees: a trunk with a branch and a canopy of blobs.
    p.Poly({-11, 0, -7, -78, 7, -78, 11, 0});
    p.ShadeX(it.second, -11, 11);
    p.Line(2, -60, 22, -82, 6, it.second);
    std::vector<Blob> blobs;
    if (it.variant == 2) {
        blobs = {{0, -150, 34}, {0, -118, 40}, {-6, -180, 26}, {5, -92, 30}};
    } else {
        blobs = {{0, -118, 50}, {-38, -96, 34}, {40, -99, 36}, {-24, -146, 34}, {26, -144, 36}};
    }
    // Only the radii vary; the centres stay put, so the blobs keep overlapping and the canopy
    // stays in one piece.
    for (Blob& b : blobs) b.r += r.Range(-3, 3);
    BlobPath(p, blobs);
    p.Ball(it.main, -14, -130, 80);
    for (int i = 0; i < 4; ++i) {
        const Blob& b = blobs[static_cast<size_t>(i) % blobs.size()];
        p.Circle(b.x - b.r * 0.3, b.y - b.r * 0.35, b.r * 0.32);
        p.Flat(Lighter(it.main, 0.25), 0.45);
    }
    if (Has(it, 0)) {
        // Fruit has its own random stream, so a change in the number of canopy draws does not move
        // it.
        Rng fr(it.detail ^ 0xabcu);
        for (int i = 0; i < 7; ++i) {
            // The index is valid only while Int leaves out its upper bound, here the number of
            // blobs.
            const Blob& b = blobs[static_cast<size_t>(fr.Int(0, static_cast<int>(blobs.size())))];
            // The 0.6 limit keeps fruit on its blob: the smallest radius is about 26 - 3 = 23, and
            // 13.8 + 6.5 = 20.3 still lies inside.
            const double a = fr.Range(0, 6.28), d = fr.Range(0, b.r * 0.6);
            const double fx = b.x + std::cos(a) * d, fy = b.y + std::sin(a) * d;
            p.Circle(fx, fy, 6.5);
            p.Ball(it.third, fx, fy, 6.5);
        }
    }
}

void DrawBush(Painter& p, const Item& it) {
    Rng r(it.detail);
    p.Shadow(0, 0, 50, 8);
    std::vector<Blob> blobs = {{0, -30, 30}, {-30, -20, 22}, {30, -22, 24}, {-13, -44, 21}, {15, -46, 20}};
    for (Blob& b : blobs) b.r += r.Range(-2, 2);
    BlobPath(p, blobs);
    p.Ball(it.main, -10, -40, 50);
    if (Has(it, 0)) {
        // Five blobs share eight blossoms, so the first three get two each. These draws continue
        // the stream that set the radii; another draw above would move every blossom.
        for (int i = 0; i < 8; ++i) {
            const Blob& b = blobs[static_cast<size_t>(i) % blobs.size()];
            const double a = r.Range(0, 6.28), d = r.Range(0, b.r * 0.55);
            Blossom(p, b.x + std::cos(a) * d, b.y + std::sin(a) * d, 6, it.second, Hex(0xffe08a));
        }
    }
}

// Works in two passes so that no stem or leaf covers a blossom. The second pass finds the stem
// tips again by replaying the same seed instead of storing them.
void DrawFlowers(Painter& p, const Item& it) {
    Rng r(it.detail);
    const double xs[4] = {-30, -10, 11, 31};
    for (int i = 0; i < 4; ++i) {
        const double h = r.Range(34, 56), x = xs[i] + r.Range(-3, 3);
        p.Line(x, 0, x + r.Range(-4, 4), -h, 3, Hex(0x4f8f3a));
        Leaf(p, x, -h * 0.4, i % 2 ? -0.6 : -2.5, 15, 5, kLeaf);
    }
    // Both loops must draw height, x and tip offset in the same order with the same ranges. An
    // extra draw in just one of them would part the blossoms from their stems.
    Rng r2(it.detail);
    for (int i = 0; i < 4; ++i) {
        const double h = r2.Range(34, 56), x = xs[i] + r2.Range(-3, 3);
        const double tip = x + r2.Range(-4, 4);
        Blossom(p, tip, -h, 11, it.main, Hex(0xffd34d));
    }
}

void DrawRock(Painter& p, const Item& it) {
    Rng r(it.detail);
    p.Shadow(0, 0, 46, 7);
    // Draws nine jittered points over the upper half of an ellipse, and closing the polygon gives
    // the flat base. Every call takes nine values from the shared stream, so in the two-rock
    // variant the second shape depends on the first having been drawn.
    auto rock = [&](double cx, double rx, double ry) {
        std::vector<double> pts;
        const int n = 8;
        for (int i = 0; i <= n; ++i) {
            const double a = M_PI + M_PI * i / n;
            const double j = r.Range(0.85, 1.1);
            pts.push_back(cx + std::cos(a) * rx * j);
            // Floating point makes sin(M_PI) slightly positive, so the clamp keeps the first point
            // from dipping below the ground line.
            pts.push_back(std::fmin(0.0, std::sin(a) * ry * j));
        }
        p.Poly(pts);
        p.Shade(it.main, -ry, 0);
        p.Ellipse(cx - rx * 0.3, -ry * 0.6, rx * 0.28, ry * 0.16);
        p.Flat(kWhite, 0.3);
    };
    if (it.variant == 0) {
        rock(0, 42, 38);
    } else if (it.variant == 1) {
        rock(0, 52, 22);
    } else {
        rock(-14, 32, 30);
        rock(18, 26, 20);
    }
}

void DrawCloud(Painter& p, const Item& it) {
    std::vector<Blob> blobs;
    if (it.variant == 1) {
        blobs = {{-60, -16, 16}, {-32, -26, 24}, {0, -30, 26}, {32, -24, 22}, {60, -16, 15}};
    } else {
        blobs = {{-44, -20, 22}, {-14, -36, 32}, {22, -32, 28}, {48, -18, 19}};
    }
    BlobPath(p, blobs);
    // The bar fills the gaps between the lower edges of the puffs and gives the cloud a flat
    // bottom at y 0. It has to join the path before Shade to share their outline.
    p.RoundRect(-66, -22, 132, 22, 11);
    p.Shade(it.main, -68, 0);
}

void DrawSun(Painter& p, const Item& it) {
    if (Has(it, 0)) {
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            const double c = std::cos(a), s = std::sin(a);
            // The points are one base corner, the tip and the other base corner, with (-s, c) as
            // the sideways direction. For i = 0 they are (52, 9), (74, 0) and (52, -9). The base
            // starts at 52, beyond the disc's radius of 46, which leaves a gap.
            p.Poly({c * 52 - s * 9, s * 52 + c * 9, c * 74, s * 74, c * 52 + s * 9, s * 52 - c * 9});
        }
        p.Fill(it.second);
    }
    p.Circle(0, 0, 46);
    p.Ball(it.main, 0, 0, 46);
}

void DrawMoon(Painter& p, const Item& it) {
    if (it.variant == 0) {
        p.Circle(0, 0, 40);
        p.Ball(it.main, 0, 0, 40);
        const double craters[3][3] = {{-12, -10, 8}, {14, 6, 6}, {-4, 18, 5}};
        for (const auto& c : craters) {
            p.Circle(c[0], c[1], c[2]);
            p.Flat(Darker(it.main, 0.12));
        }
        return;
    }
    const double R = 42, d = 20, rr = 36;
    // The crescent is a circle of radius R with a bite of radius rr centred d to the right. They
    // cross at x = (400 + 1764 - 1296) / 40 = 21.7 and y of about plus or minus 36; ta and tb are
    // the angles of the upper-y crossing seen from each centre.
    const double x = (d * d + R * R - rr * rr) / (2 * d);
    const double y = std::sqrt(std::fmax(0.0, R * R - x * x));
    const double ta = std::atan2(y, x), tb = std::atan2(y, x - d);
    // The tilt affects only the points added before Restore, since cairo keeps the path when its
    // state is restored. Ball then runs unrotated, so the highlight stays at the upper left.
    p.Save();
    p.Rotate(-0.5);
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), 0, 0, R, ta, 2 * M_PI - ta);
    // Runs backwards from the second crossing round the left side of the bite, through x = 20 - 36
    // = -16. The forward direction would follow the right side and lose the crescent.
    cairo_arc_negative(p.cr(), d, 0, rr, -tb, tb);
    cairo_close_path(p.cr());
    p.Restore();
    p.Ball(it.main, -10, 0, 44);
}

void DrawMushroom(Painter& p, const Item& it) {
    p.Shadow(0, 0, 30, 6);
    p.RoundRect(-11, -38, 22, 38, 8);
    p.ShadeX(Hex(0xf3e6cf), -11, 11);
    const double capW = it.variant == 1 ? 46 : 34, capH = it.variant == 1 ? 22 : 34;
    cairo_new_sub_path(p.cr());
    cairo_save(p.cr());
    cairo_translate(p.cr(), 0, -36);
    cairo_scale(p.cr(), capW, capH);
    // With y pointing down, the angles from pi to two pi trace the upper half. The unit arc is
    // scaled to the cap's size, and closing the path draws the flat underside at y -36.
    cairo_arc(p.cr(), 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(p.cr());
    cairo_close_path(p.cr());
    p.Ball(it.main, -capW * 0.3, -36 - capH * 0.6, capW);
    if (Has(it, 0)) {
        const double spots[4][3] = {
            {-0.5, 0.45, 0.13}, {0.1, 0.75, 0.16}, {0.55, 0.4, 0.12}, {-0.1, 0.3, 0.1}};
        for (const auto& s : spots) {
            // Positions are fractions of the cap's size, but both radii come from its width, so
            // the spots keep their proportions on the flat cap of variant 1.
            p.Ellipse(s[0] * capW, -36 - s[1] * capH, s[2] * capW, s[2] * capW * 0.8);
            p.Flat(kWhite);
        }
    }
}

void DrawCactus(Painter& p, const Item& it) {
    p.Shadow(0, 0, 34, 7);
    p.RoundRect(-16, -120, 32, 120, 16);
    // Variant 0 has both arms, variant 1 only the left one and other values none. Each crossbar
    // ends inside the body, at x -8 or 8 against edges at -16 and 16, so the arms merge with it
    // under the one ShadeX.
    if (it.variant == 0 || it.variant == 1) {
        p.RoundRect(-44, -84, 14, 42, 7);
        p.RoundRect(-44, -54, 36, 14, 7);
    }
    if (it.variant == 0) {
        p.RoundRect(30, -100, 14, 46, 7);
        p.RoundRect(8, -66, 36, 14, 7);
    }
    p.ShadeX(it.main, -44, 44);
    for (double x : {-7.0, 0.0, 7.0}) {
        cairo_move_to(p.cr(), x, -110);
        cairo_line_to(p.cr(), x, -6);
        p.Stroke(Darker(it.main, 0.2), 1.4, 0.6);
    }
    if (Has(it, 0)) Blossom(p, 0, -121, 10, it.second, Hex(0xffe066));
}

void DrawPalm(Painter& p, const Item& it) {
    p.Shadow(0, 0, 40, 7);
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -11, 0);
    cairo_curve_to(cr, -8, -70, 10, -130, 26, -180);
    cairo_line_to(cr, 38, -178);
    cairo_curve_to(cr, 24, -128, 8, -70, 11, 0);
    cairo_close_path(cr);
    p.ShadeX(it.second, -11, 38);
    for (int i = 1; i < 9; ++i) {
        const double t = i / 9.0;
        // A simple quadratic stands in for the trunk's curve, so it has to be adjusted by hand if
        // the trunk's points change. It runs from x of about -6.6 at i = 1 to 19.3 at i = 8.
        const double x = -11 + 37 * t * t * 0.9 + 4, y = -180 * t;
        cairo_move_to(cr, x - 10, y);
        cairo_line_to(cr, x + 10, y - 3);
        p.Stroke(Darker(it.second, 0.25), 1.5, 0.7);
    }
    const double cx = 32, cy = -182;
    const double angles[6] = {-2.9, -2.3, -1.6, -0.9, -0.3, 0.3};
    for (double a : angles) {
        // Straight up is about -1.57, and the 0.35 turns each frond further away from it: -0.9
        // becomes -0.55 and -2.3 becomes -2.65. The frond at -1.6 fails the test and leans left.
        LeafPath(p, cx, cy, a + (a > -1.6 ? 0.35 : -0.35), 92, 17);
    }
    p.Shade(it.main, cy - 60, cy + 40);
    if (Has(it, 0)) {
        for (double dx : {-9.0, 3.0, 13.0}) {
            p.Circle(cx + dx, cy + 8, 8);
            p.Ball(Hex(0x7a5230), cx + dx, cy + 8, 8);
        }
    }
}

void DrawSnowman(Painter& p, const Item& it) {
    p.Shadow(0, 0, 40, 8);
    // The balls go from bottom to top, each overlapping the one below: the lowest reaches up to
    // -70 and the next starts at -65. The gradient centres sit up and to the left of the circles
    // to suggest light from that side.
    p.Circle(0, -34, 36);
    p.Ball(it.main, -10, -44, 36);
    p.Circle(0, -92, 27);
    p.Ball(it.main, -8, -100, 27);
    p.Circle(0, -136, 20);
    p.Ball(it.main, -6, -142, 20);
    p.Line(-22, -96, -58, -118, 4, kWood);
    p.Line(22, -96, 56, -124, 4, kWood);
    for (double y : {-84.0, -98.0, -50.0, -30.0}) {
        p.Circle(0, y, 3.5);
        p.Flat(kInk);
    }
    Eye(p, -7, -141, 3);
    Eye(p, 7, -141, 3);
    p.Poly({0, -136, 22, -132, 0, -130});
    p.Fill(Hex(0xf08a24));
    p.RoundRect(-22, -122, 44, 11, 5);
    p.Rect(8, -118, 11, 26);
    p.Shade(it.second, -122, -92);
    if (Has(it, 0)) {
        // Brim and crown overlap and share one Shade, so no line shows between them. The band is
        // painted afterwards with no outline.
        p.RoundRect(-24, -158, 48, 7, 3);
        p.Rect(-15, -188, 30, 32);
        p.Shade(Hex(0x3a3346), -188, -151);
        p.Rect(-15, -164, 30, 6);
        p.Flat(it.third);
    }
}

void DrawSeaweed(Painter& p, const Item& it) {
    Rng r(it.detail);
    cairo_t* cr = p.cr();
    for (int s = 0; s < 3; ++s) {
        const double x0 = (s - 1) * 16 + r.Range(-4, 4);
        const double h = r.Range(90, 150);
        // The sign alternates, so the middle blade bends the opposite way to its neighbours.
        const double sway = r.Range(10, 18) * (s % 2 ? 1 : -1);
        cairo_move_to(cr, x0 - 6, 0);
        cairo_curve_to(cr, x0 - 6 + sway, -h * 0.33, x0 - 6 - sway, -h * 0.66, x0 + sway * 0.3, -h);
        // Comes back down with the same bend moved 12 to the right, so the blade is 12 wide at the
        // base and narrows to a point at the tip.
        cairo_curve_to(cr, x0 + 6 - sway, -h * 0.66, x0 + 6 + sway, -h * 0.33, x0 + 6, 0);
        cairo_close_path(cr);
        p.ShadeX(it.main, x0 - 20, x0 + 20);
    }
}

void DrawCoral(Painter& p, const Item& it) {
    Rng r(it.detail);
    p.Shadow(0, 0, 40, 6);
    struct Branch {
        double x0, y0, x1, y1, w;
    };
    // The vector's order is also the painting order: trunk, left arm with its two twigs, right arm
    // with its twigs, then the upper trunk. Line outlines each piece separately, so later pieces
    // cover the outlines of earlier ones at the joints.
    std::vector<Branch> branches = {{0, 0, 0, -52, 12}};
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        const double bx = side * r.Range(22, 32), by = -r.Range(70, 90);
        branches.push_back({0, -38, bx, by, 9});
        branches.push_back({bx, by, bx + side * 14, by - 26, 6.5});
        branches.push_back({bx, by, bx - side * 10, by - 30, 6.5});
    }
    branches.push_back({0, -52, 4, -102, 8});
    for (const Branch& b : branches) p.Line(b.x0, b.y0, b.x1, b.y1, b.w + (it.variant == 1 ? 5 : 0), it.main);
    // A second loop, so that no branch covers a tip. The dots stay narrower than their branch: the
    // trunk's is 4.2 in radius against a half width of 6.
    for (const Branch& b : branches) {
        p.Circle(b.x1, b.y1, b.w * 0.35 + (it.variant == 1 ? 2 : 0));
        p.Flat(Lighter(it.main, 0.35));
    }
}

void DrawStarfish(Painter& p, const Item& it) {
    std::vector<double> pts;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        // Even points are arm tips at 30 and odd ones the notches at 12, starting straight up. The
        // centre at y -26 leaves the two lowest tips just above the ground line, at about -1.7.
        const double rad = i % 2 ? 12 : 30;
        pts.push_back(std::cos(a) * rad);
        pts.push_back(-26 + std::sin(a) * rad);
    }
    p.Poly(pts);
    p.Ball(it.main, -6, -32, 30);
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        for (double d : {9.0, 17.0}) {
            p.Circle(std::cos(a) * d, -26 + std::sin(a) * d, 2.2);
            p.Flat(Lighter(it.main, 0.5));
        }
    }
}

void DrawShell(Painter& p, const Item& it) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -6, 0);
    cairo_line_to(cr, 6, 0);
    cairo_curve_to(cr, 40, -8, 36, -52, 0, -54);
    cairo_curve_to(cr, -36, -52, -40, -8, -6, 0);
    cairo_close_path(cr);
    p.Shade(it.main, -54, 0);
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, 0, -2);
        // The ribs' ends drop 6 for each step from the middle to follow the rounded rim: y is -48
        // at i = 0 and -30 at i = 3.
        cairo_line_to(cr, i * 9.5, -48 + std::abs(i) * 6.0);
        p.Stroke(Darker(it.main, 0.25), 1.6, 0.8);
    }
}

void DrawBubbles(Painter& p, const Item& it) {
    Rng r(it.detail);
    for (int i = 0; i < 6; ++i) {
        const double x = r.Range(-20, 20), y = -i * 22 - r.Range(0, 8), rad = 5 + i * 1.6;
        p.Circle(x, y, rad);
        p.Flat(it.main, 0.25);
        // Flat has used up the path, so the same circle is built again for the rim.
        p.Circle(x, y, rad);
        p.Stroke(kWhite, 2, 0.8);
        p.Circle(x - rad * 0.35, y - rad * 0.35, rad * 0.25);
        p.Flat(kWhite, 0.9);
    }
}

void DrawPlanet(Painter& p, const Item& it) {
    const double R = 50;
    // The whole ring is painted first, the disc then hides its middle, and the front half is
    // painted once more at the end.
    if (it.variant == 1) {
        p.Save();
        p.Rotate(-0.3);
        p.Ellipse(0, 0, R * 1.75, R * 0.42);
        p.Ellipse(0, 0, R * 1.35, R * 0.26);
        // Both ellipses run the same way round, so the default winding rule would fill the hole as
        // well. Even-odd leaves only the band between them.
        cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
        p.Fill(it.second);
        cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
        p.Restore();
    }
    p.Circle(0, 0, R);
    p.Ball(it.main, 0, 0, R);
    if (it.variant == 2) {
        p.Save();
        // The clip sits one unit inside the disc, which keeps the bands off its edge. Restore
        // lifts the clip again.
        p.Circle(0, 0, R - 1);
        cairo_clip(p.cr());
        for (double y : {-26.0, -4.0, 20.0}) {
            p.Rect(-R, y, 2 * R, 10);
            p.Flat(it.second, 0.7);
        }
        p.Restore();
    } else if (it.variant == 0) {
        const double craters[3][3] = {{-18, -12, 9}, {16, 10, 12}, {-6, 26, 6}};
        for (const auto& c : craters) {
            p.Circle(c[0], c[1], c[2]);
            p.Flat(Darker(it.main, 0.15), 0.8);
        }
    }
    if (it.variant == 1) {
        // The front half of the ring passes in front of the planet.
        p.Save();
        p.Rotate(-0.3);
        // The rectangle is added after the same rotation as the ring, so the clip cuts along the
        // ring's long axis and keeps the half with positive y, the nearer one.
        p.Rect(-R * 2, 0, R * 4, R);
        cairo_clip(p.cr());
        p.Ellipse(0, 0, R * 1.75, R * 0.42);
        p.Ellipse(0, 0, R * 1.35, R * 0.26);
        cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
        p.Fill(it.second);
        cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
        p.Restore();
    }
}

void DrawAsteroid(Painter& p, const Item& it) {
    Rng r(it.detail);
    std::vector<double> pts;
    for (int i = 0; i < 11; ++i) {
        const double a = i * 2 * M_PI / 11;
        // The radius runs from about 28.8 to 39.6, and x is then stretched by 1.2 to make the rock
        // wider than it is tall.
        const double rad = 36 * r.Range(0.8, 1.1);
        pts.push_back(std::cos(a) * rad * 1.2);
        pts.push_back(std::sin(a) * rad);
    }
    p.Poly(pts);
    p.Ball(it.main, 0, 0, 42);
    for (int i = 0; i < 3; ++i) {
        const double x = r.Range(-20, 20), y = r.Range(-14, 14), rad = r.Range(4, 8);
        p.Circle(x, y, rad);
        p.Flat(Darker(it.main, 0.2));
    }
}

void DrawBalloon(Painter& p, const Item& it) {
    cairo_t* cr = p.cr();
    // Kept as a lambda because the outline is needed twice: Ball uses up the first path, and the
    // second becomes the clip for the stripes.
    auto envelope = [&]() {
        cairo_move_to(cr, -14, -40);
        cairo_curve_to(cr, -60, -80, -52, -150, 0, -150);
        cairo_curve_to(cr, 52, -150, 60, -80, 14, -40);
        cairo_close_path(cr);
    };
    envelope();
    p.Ball(it.main, -12, -110, 70);
    p.Save();
    envelope();
    cairo_clip(cr);
    // The stripes run from -38 to -152, slightly past the envelope at both ends, and the clip
    // trims them to its edge.
    for (double x : {-38.0, -6.0, 26.0}) {
        cairo_move_to(cr, x * 0.3, -38);
        cairo_curve_to(cr, x * 1.2, -80, x * 1.2, -130, x * 0.6 + 6, -152);
        cairo_line_to(cr, x * 0.6 + 16, -152);
        cairo_curve_to(cr, x * 1.2 + 14, -130, x * 1.2 + 12, -80, x * 0.3 + 5, -38);
        cairo_close_path(cr);
        p.Flat(it.second, 0.9);
    }
    p.Restore();
    p.Line(-12, -40, -10, -18, 1.5, kWood);
    p.Line(12, -40, 10, -18, 1.5, kWood);
    p.RoundRect(-13, -20, 26, 20, 3);
    p.Shade(kWood, -20, 0);
}

void DrawHayBale(Painter& p, const Item& it) {
    p.Shadow(0, 0, 44, 7);
    p.RoundRect(-42, -52, 70, 52, 8);
    p.Shade(it.main, -52, 0);
    p.Ellipse(28, -26, 16, 26);
    p.Ball(Lighter(it.main, 0.1), 28, -26, 26);
    for (double r : {6.0, 12.0, 18.0}) {
        p.Ellipse(28, -26, r * 0.6, r);
        p.Stroke(Darker(it.main, 0.2), 1.4, 0.8);
    }
    for (double y : {-40.0, -26.0, -12.0}) {
        cairo_move_to(p.cr(), -38, y);
        cairo_line_to(p.cr(), 20, y);
        p.Stroke(Darker(it.main, 0.15), 1.2, 0.7);
    }
}

void DrawCampfire(Painter& p, const Item& it) {
    p.Shadow(0, 0, 44, 7);
    for (int i = 0; i < 7; ++i) {
        // Seven stones at 30 degree steps from pi to two pi form the far side of the ring, so the
        // logs and flames painted later stand in front of them.
        const double a = M_PI + i * M_PI / 6;
        p.Ellipse(std::cos(a) * 38, -4 + std::sin(a) * 4, 9, 7);
    }
    p.Ball(kMetal, -10, -10, 40);
    p.Line(-30, -6, 28, -18, 9, kWood);
    p.Line(-28, -18, 30, -6, 9, Darker(kWood, 0.1));
    cairo_t* cr = p.cr();
    // The scale s leaves the base at y -12, so the inner flame rises from the same line as the
    // outer one. Its tip is at -78 * 0.55 = -42.9.
    auto flame = [&](double s) {
        cairo_move_to(cr, -20 * s, -12);
        cairo_curve_to(cr, -26 * s, -40 * s, -4 * s, -50 * s, 0, -78 * s);
        cairo_curve_to(cr, 6 * s, -52 * s, 28 * s, -42 * s, 20 * s, -12);
        cairo_close_path(cr);
    };
    flame(1);
    p.Shade(it.main, -78, -10);
    flame(0.55);
    p.Flat(Hex(0xffe27a));
}

void DrawSandcastle(Painter& p, const Item& it) {
    p.Shadow(0, 0, 56, 8);
    auto tower = [&](double x, double w, double h) {
        p.Rect(x - w / 2, -h, w, h);
        // Three battlements of w / 5 start w / 2.5 apart, so the last one ends flush with the
        // wall: 0.8w + 0.2w = w. Their height of 9 reaches 1 into the tower, which merges the
        // outlines.
        for (int i = 0; i < 3; ++i) p.Rect(x - w / 2 + i * w / 2.5, -h - 8, w / 5, 9);
        p.Shade(it.main, -h - 8, 0);
    };
    p.Rect(-44, -44, 88, 44);
    p.Shade(it.main, -44, 0);
    tower(-40, 26, 70);
    tower(40, 26, 70);
    tower(0, 32, 92);
    p.RoundRect(-9, -26, 18, 26, 9);
    p.Flat(Darker(it.main, 0.35));
    if (Has(it, 0)) {
        p.Line(0, -100, 0, -128, 2, kWood);
        p.Poly({1, -128, 22, -121, 1, -114});
        p.Fill(it.second);
    }
}

void DrawUmbrella(Painter& p, const Item& it) {
    p.Shadow(0, 0, 70, 10, 0.25);
    p.Line(0, 0, 4, -146, 4, Hex(0xeae2d0));
    cairo_t* cr = p.cr();
    const int segments = 6;
    const double apexX = 4, apexY = -150, edgeY = -104, half = 86, scallop = 9;
    for (int i = 0; i < segments; ++i) {
        const double x0 = apexX - half + i * 2 * half / segments, x1 = x0 + 2 * half / segments;
        // The rim drops by a tenth of the distance from the pole, 8.6 at the outer ends.
        // Neighbouring segments work out the same y for their shared corner, so no gap opens.
        const double y0 = edgeY + std::abs(x0 - apexX) * 0.1, y1 = edgeY + std::abs(x1 - apexX) * 0.1;
        cairo_move_to(cr, apexX, apexY);
        cairo_line_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y0 + scallop, x0 + (x1 - x0) * 0.7, y1 + scallop, x1, y1);
        cairo_close_path(cr);
        p.Shade(i % 2 ? it.second : it.main, apexY, edgeY + scallop);
    }
    p.Circle(apexX, apexY, 4);
    p.Fill(Hex(0xeae2d0));
}

void DrawBeachBall(Painter& p, const Item& it) {
    p.Shadow(0, 0, 26, 5);
    p.Circle(0, -24, 24);
    p.Fill(kWhite);
    p.Save();
    p.Circle(0, -24, 24);
    cairo_clip(p.cr());
    const Rgb colours[3] = {it.main, it.second, Hex(0x3f8fe0)};
    for (int i = 0; i < 3; ++i) {
        const double a = -1.2 + i * 1.2;
        p.Save();
        p.Translate(0, -24);
        p.Rotate(a);
        // The half length of 26 exceeds the ball's radius of 24, so the stripes reach the edge and
        // the clip cuts them round.
        p.Ellipse(0, 0, 7, 26);
        p.Flat(colours[i]);
        p.Restore();
    }
    p.Restore();
    // Gloss takes its clip from the current path, so the circle has to be added once more.
    p.Circle(0, -24, 24);
    p.Gloss(-8, -34, 14, 0.5);
}

void DrawTowel(Painter& p, const Item& it) {
    p.Poly({-70, -8, 58, -14, 72, 12, -60, 18});
    p.Fill(it.main);
    p.Save();
    p.Poly({-70, -8, 58, -14, 72, 12, -60, 18});
    cairo_clip(p.cr());
    for (double t : {-40.0, 0.0, 40.0}) {
        // The stripes slant by 6 and reach beyond the towel above and below, so the clip gives
        // them their ends.
        p.Poly({t - 6, -20, t + 8, -20, t + 14, 22, t, 22});
        p.Flat(it.second);
    }
    p.Restore();
}

}  // namespace levelgen
