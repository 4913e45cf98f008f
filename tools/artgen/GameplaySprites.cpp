// Level-play art: the found and lives indicators, the grid's progress stars, the marks drawn over the
// pictures, the rating prompt's stars and the marker editor's markers.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/artgen/Icons.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/SpriteCatalog.h"
#include "tools/artgen/Styles.h"

namespace artgen {

namespace {

// Paints each sprite with cairo in layers from back to front: usually a soft shadow, a darker copy
// of the shape, the face, then a gloss. AddGameplaySprites, the only function here visible to
// other files, appends entries holding a name, a canvas size, optional nine-slice borders and a
// callback that forwards the canvas to a Draw function. Measures are mostly fractions of a radius
// or canvas side, so a drawing follows its sprite's size. Filling or stroking empties cairo's
// current path, so an outline is rebuilt for each layer unless a preserve call keeps it.
constexpr double kPi = 3.14159265358979323846;

// A filled star: gold face on a deeper edge, with a gloss over its upper half.
void DrawGoldStar(cairo_t* cr, double cx, double cy, double r) {
    // The edge is the same star slid down by 9% of r, so only a thin crescent shows below the
    // face. With r = 42.3 that is about 3.8 units, which callers must leave room for, along with
    // the shadow.
    double round = r * 0.3, edge = r * 0.09;
    PaintShadow(
        cr, [&](cairo_t* c) { StarPath(c, cx, cy + edge, r, round); }, 0, r * 0.06, r * 0.18,
        Hex(0x5A3200, 0.35));
    StarPath(cr, cx, cy + edge, r, round);
    SetSource(cr, palette::kGoldEdge);
    cairo_fill(cr);
    StarPath(cr, cx, cy, r, round);
    SetVerticalGradient(cr, cy - r, cy + r, Hex(0xFFE477), palette::kGoldDeep);
    // Keeping the path lets the star itself become the clip for the gloss. The save and restore
    // around it matter in a row: a clip can only shrink, so without them the next star would be
    // cut to this one's outline.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The gloss ends at cy - r + 0.95r = cy - 0.05r, exactly where its gradient reaches zero
    // alpha, so no line shows across the star.
    cairo_rectangle(cr, cx - r, cy - r, 2 * r, r * 0.95);
    SetVerticalGradient(cr, cy - r, cy - r * 0.05, Hex(0xFFFFFF, 0.5), Hex(0xFFFFFF, 0.0));
    cairo_fill(cr);
    cairo_restore(cr);
}

// An unfilled place: a faint star with a light rim, readable on light and dark backgrounds.
void DrawEmptyStar(cairo_t* cr, double cx, double cy, double r) {
    // The drop of 0.045r is half of the gold star's 0.09r edge, so lit and unlit places share a
    // visual middle. The rim adds 0.04r outside the outline, and 0.93r + 0.04r stays below the lit
    // star's r.
    StarPath(cr, cx, cy + r * 0.045, r * 0.93, r * 0.28);
    SetSource(cr, palette::kEmptySlot);
    cairo_fill_preserve(cr);
    SetSource(cr, palette::kEmptyLine);
    cairo_set_line_width(cr, r * 0.08);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void DrawFullHeart(cairo_t* cr, double cx, double cy, double size) {
    // Same layering as the gold star: the deeper copy sits 5% of the size lower and shows only
    // along the bottom of the face.
    double edge = size * 0.05;
    PaintShadow(
        cr, [&](cairo_t* c) { HeartPath(c, cx, cy + edge, size); }, 0, size * 0.03, size * 0.1,
        Hex(0x4A0010, 0.35));
    HeartPath(cr, cx, cy + edge, size);
    SetSource(cr, palette::kHeartEdge);
    cairo_fill(cr);
    HeartPath(cr, cx, cy, size);
    SetVerticalGradient(cr, cy - size / 2, cy + size / 2, Hex(0xFF8A96), palette::kHeartDeep);
    cairo_fill(cr);
    // The gloss is a unit circle squashed and tilted by the matrix, about 34 degrees
    // counter-clockwise on screen. Cairo transforms points as they are added, so the ellipse
    // survives the restore, and the fill then runs with the caller's matrix back in place.
    cairo_save(cr);
    cairo_translate(cr, cx - size * 0.2, cy - size * 0.2);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, size * 0.13, size * 0.075);
    CirclePath(cr, 0, 0, 1);
    cairo_restore(cr);
    SetSource(cr, Hex(0xFFFFFF, 0.55));
    cairo_fill(cr);
}

void DrawEmptyHeart(cairo_t* cr, double cx, double cy, double size) {
    // Drawn at 92% so that the rim, which adds half its width on each side, keeps the empty heart
    // within a full one's size: 0.92 + 0.045 = 0.965.
    HeartPath(cr, cx, cy + size * 0.02, size * 0.92);
    SetSource(cr, palette::kEmptySlot);
    cairo_fill_preserve(cr);
    SetSource(cr, palette::kEmptyLine);
    cairo_set_line_width(cr, size * 0.045);
    cairo_stroke(cr);
}

// A row of `total` places of which the first `filled` are lit.
void DrawStarRow(cairo_t* cr, double w, double h, int filled, int total) {
    // Taking the smaller of pitch and height keeps the stars apart and inside the canvas. For 470
    // by 100 and five places the pitch is 94 and r is 42.3, with centres at 47, 141 and so on to
    // 423.
    double pitch = w / total, r = std::min(pitch, h) * 0.45;
    for (int i = 0; i < total; ++i) {
        // Raised slightly because the edge under a gold star makes it reach lower than its centre
        // suggests.
        double cx = pitch * (i + 0.5), cy = h / 2 - r * 0.04;
        if (i < filled)
            DrawGoldStar(cr, cx, cy, r);
        else
            DrawEmptyStar(cr, cx, cy, r);
    }
}

void DrawHeartRow(cairo_t* cr, double w, double h, int full, int total) {
    // For 290 by 100 and three places the pitch is about 96.7, which is below the height, so the
    // hearts are about 81 units in size. A count of zero or less leaves the row empty, and one
    // above the total fills it.
    double pitch = w / total, size = std::min(pitch, h) * 0.84;
    for (int i = 0; i < total; ++i) {
        double cx = pitch * (i + 0.5), cy = h / 2 - size * 0.03;
        if (i < full)
            DrawFullHeart(cr, cx, cy, size);
        else
            DrawEmptyHeart(cr, cx, cy, size);
    }
}

// The level grid's cell overlay: small stars on a dark pill so they read over any thumbnail.
void DrawStarProgress(cairo_t* cr, double w, double h, int found) {
    // A radius of half the pill's height makes its ends semicircles. On a 52-unit canvas the pill
    // is 48 high with a radius of 24, leaving a 2-unit margin all round.
    RoundedRectPath(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    SetSource(cr, Hex(0x16243D, 0.72));
    cairo_fill(cr);
    // The 24 is an inset of 12 at each end that keeps the outer stars off the rounded ends. At 220
    // by 52 the pitch is 39.2 and r is 17.28. These stars go without shadow, edge and gloss.
    double pitch = (w - 24) / 5, r = (h - 4) * 0.36;
    for (int i = 0; i < 5; ++i) {
        double cx = 12 + pitch * (i + 0.5), cy = h / 2;
        if (i < found) {
            StarPath(cr, cx, cy, r, r * 0.28);
            SetVerticalGradient(cr, cy - r, cy + r, Hex(0xFFE477), palette::kGoldDeep);
            cairo_fill(cr);
        } else {
            StarPath(cr, cx, cy, r * 0.92, r * 0.28);
            SetSource(cr, Hex(0xFFFFFF, 0.28));
            cairo_fill(cr);
        }
    }
}

// A bright ring with white rims and a dark halo: it must stand out on any photograph.
void StrokeMarkRing(cairo_t* cr, const PathBuilder& ring, Rgba colour, double width) {
    // The callback strokes the ring wider than the white layer so that the dark halo shows beyond
    // it. The ring builder must only add a path, because the widths and colours are chosen here
    // and it is run once for each layer.
    PaintShadowOf(
        cr,
        [&](cairo_t* c) {
            ring(c);
            cairo_set_line_width(c, width + 10);
            cairo_stroke(c);
        },
        0, 2, 8, Hex(0x000000, 0.45));
    ring(cr);
    SetSource(cr, palette::kWhiteInk);
    // The white stroke is 8 wider than the coloured one laid over it, which leaves a 4-unit rim on
    // the inside and on the outside.
    cairo_set_line_width(cr, width + 8);
    cairo_stroke(cr);
    ring(cr);
    SetSource(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void DrawFoundRing(cairo_t* cr, double w) {
    // The inset of 24 holds half the strokes and the halo. At w = 272 the radius is 112 and the
    // white rim ends at 112 + 11 = 123, leaving 13 units to the canvas side for the blur.
    double c = w / 2, r = w / 2 - 24;
    StrokeMarkRing(
        cr, [&](cairo_t* ctx) { CirclePath(ctx, c, c, r); }, palette::kFound, 14);
}

void DrawFoundFrame(cairo_t* cr, double w, double h) {
    StrokeMarkRing(
        cr, [&](cairo_t* ctx) { RoundedRectPath(ctx, 22, 22, w - 44, h - 44, 26); }, palette::kFound, 14);
}

void DrawWrongCross(cairo_t* cr, double w) {
    // The bars run between 27% and 73% of the width, leaving space for thick round-ended strokes:
    // at w = 140 the white one reaches 17.5 units past each end point at 37.8 and 102.2.
    double a = w * 0.27, b = w - a;
    // Both bars go into one path so that each layer covers the whole cross. If the bars were
    // layered one after the other, the white rim of the second would cut through the red of the
    // first.
    auto cross = [&](cairo_t* c) {
        cairo_move_to(c, a, a);
        cairo_line_to(c, b, b);
        cairo_move_to(c, b, a);
        cairo_line_to(c, a, b);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The shadow callback sets its own cap and width on the context it is handed instead of
    // counting on what was set on cr.
    PaintShadowOf(
        cr,
        [&](cairo_t* c) {
            cross(c);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(c, w * 0.3);
            cairo_stroke(c);
        },
        0, 3, 8, Hex(0x000000, 0.45));
    cross(cr);
    SetSource(cr, palette::kWhiteInk);
    cairo_set_line_width(cr, w * 0.25);
    cairo_stroke(cr);
    cross(cr);
    SetVerticalGradient(cr, a, b, Hex(0xFF6A5E), Hex(0xE02A2A));
    cairo_set_line_width(cr, w * 0.15);
    cairo_stroke(cr);
}

void DrawAlreadyFound(cairo_t* cr, double w) {
    double c = w / 2, r = w * 0.32;
    PaintShadow(
        cr, [&](cairo_t* ctx) { CirclePath(ctx, c, c, r + 6); }, 0, 3, 8, Hex(0x000000, 0.4));
    CirclePath(cr, c, c, r + 6);
    SetSource(cr, palette::kWhiteInk);
    cairo_fill(cr);
    // The coloured disc is 8 units smaller than the white one and sits 2 higher, so the white rim
    // is 6 units wide at the top.
    DrawRaisedCircle(cr, c, c - 2, r - 2, palette::kOrange, 4);
    double g = r * 1.35;
    // The name must match an entry in the glyph table exactly, since FindGlyph returns null for
    // one it does not know. The box is centred by taking off half its size, then raised one unit.
    PaintGlyph(cr, FindGlyph("check"), c - g / 2, c - g / 2 - 1, g, palette::kWhiteInk, true);
}

void DrawRateStar(cairo_t* cr, double w, bool full) {
    double c = w / 2, r = w * 0.44;
    if (full) {
        DrawGoldStar(cr, c, c - r * 0.05, r);
        return;
    }
    // The grey star repeats the radius, rounding, edge and centre that DrawGoldStar uses, so
    // swapping empty for full does not shift the outline. Change the proportions in both places
    // together.
    double round = r * 0.3, edge = r * 0.09;
    StarPath(cr, c, c - r * 0.05 + edge, r, round);
    SetSource(cr, palette::kGrey.edge);
    cairo_fill(cr);
    StarPath(cr, c, c - r * 0.05, r, round);
    SetVerticalGradient(cr, c - r, c + r, palette::kGrey.top, palette::kGrey.bottom);
    cairo_fill(cr);
}

// Light rays fanning out from a centre and fading with distance: the win's backdrop.
void DrawBurst(cairo_t* cr, double cx, double cy, double radius) {
    // Eighteen rays start 20 degrees apart and each is 10 degrees wide, so rays and gaps are
    // equal.
    constexpr int kRays = 18;
    // The rays are collected in a temporary layer so that a single fade can be applied to all of
    // them. The push must be matched by the pop below, which turns the layer into the source that
    // the mask paints.
    cairo_push_group(cr);
    for (int i = 0; i < kRays; ++i) {
        double a0 = i * 2 * kPi / kRays, a1 = a0 + kPi / kRays;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a0) * radius, cy + std::sin(a0) * radius);
        cairo_line_to(cr, cx + std::cos(a1) * radius, cy + std::sin(a1) * radius);
        cairo_close_path(cr);
    }
    SetSource(cr, Hex(0xFFF3B0, 0.75));
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    // Only the alpha of this gradient counts: full strength out to 15% of the radius, then falling
    // to nothing at the rim. The pattern belongs to this function and is released once the mask
    // has been painted.
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, radius * 0.15, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

// A gold cup on a navy plinth; `s` is its height, (cx, top) the middle of its rim.
void DrawTrophy(cairo_t* cr, double cx, double top, double s) {
    // X and Y turn fractions of the height into canvas positions, u from the centre line and v
    // down from the rim. The parts span v from -0.04 to 0.96, so the trophy is exactly s tall, but
    // its top lies a little above `top`.
    auto X = [&](double u) { return cx + u * s; };
    auto Y = [&](double v) { return top + v * s; };
    // The offset dy is also a fraction of s, not canvas units. The outline is added to the current
    // path without clearing it, which lets the shadow combine it with the plinth.
    auto cup = [&](cairo_t* c, double dy) {
        cairo_new_sub_path(c);
        cairo_move_to(c, X(-0.31), Y(dy));
        cairo_line_to(c, X(0.31), Y(dy));
        cairo_curve_to(c, X(0.31), Y(0.36 + dy), X(0.18), Y(0.52 + dy), X(0), Y(0.52 + dy));
        cairo_curve_to(c, X(-0.18), Y(0.52 + dy), X(-0.31), Y(0.36 + dy), X(-0.31), Y(dy));
        cairo_close_path(c);
    };
    PaintShadow(
        cr,
        [&](cairo_t* c) {
            cup(c, 0);
            // This must stay equal to the plinth painted near the end, or the shadow will no
            // longer fit it.
            RoundedRectPath(c, X(-0.26), Y(0.74), 0.52 * s, 0.22 * s, 0.05 * s);
        },
        0, s * 0.03, s * 0.06, Hex(0x3A2000, 0.35));

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.065 * s);
    SetSource(cr, palette::kGoldEdge);
    cairo_new_path(cr);
    // Angles grow clockwise on screen, so 90 to 270 degrees is the left half of a circle, and the
    // other handle takes the right half. Both come before the cup, which then covers the parts
    // that overlap it.
    cairo_arc(cr, X(-0.3), Y(0.17), 0.13 * s, kPi / 2, 3 * kPi / 2);
    cairo_stroke(cr);
    cairo_arc(cr, X(0.3), Y(0.17), 0.13 * s, -kPi / 2, kPi / 2);
    cairo_stroke(cr);

    // The stem runs from 0.48 to 0.68, overlapping the cup's bottom at 0.52 and the foot's top at
    // 0.64, so no gap can open at either joint.
    RoundedRectPath(cr, X(-0.055), Y(0.48), 0.11 * s, 0.2 * s, 0.02 * s);
    SetSource(cr, palette::kGoldEdge);
    cairo_fill(cr);
    RoundedRectPath(cr, X(-0.19), Y(0.64), 0.38 * s, 0.1 * s, 0.03 * s);
    SetVerticalGradient(cr, Y(0.64), Y(0.74), palette::kGold, palette::kGoldEdge);
    cairo_fill(cr);

    cup(cr, 0.035);
    SetSource(cr, palette::kGoldEdge);
    cairo_fill(cr);
    cup(cr, 0);
    SetVerticalGradient(cr, Y(0), Y(0.52), Hex(0xFFE36B), palette::kGoldDeep);
    cairo_fill(cr);
    // The rim bar is 0.68 wide against the cup's 0.62 and straddles v = 0, hiding the cup's flat
    // top edge.
    RoundedRectPath(cr, X(-0.34), Y(-0.04), 0.68 * s, 0.08 * s, 0.04 * s);
    SetVerticalGradient(cr, Y(-0.04), Y(0.04), Hex(0xFFF0A0), palette::kGold);
    cairo_fill(cr);
    RoundedRectPath(cr, X(-0.22), Y(0.07), 0.07 * s, 0.3 * s, 0.035 * s);
    SetSource(cr, Hex(0xFFFFFF, 0.4));
    cairo_fill(cr);
    StarPath(cr, X(0.02), Y(0.22), 0.12 * s, 0.03 * s);
    SetSource(cr, Hex(0xFFF6C8));
    cairo_fill(cr);

    RoundedRectPath(cr, X(-0.26), Y(0.74), 0.52 * s, 0.22 * s, 0.05 * s);
    SetVerticalGradient(cr, Y(0.74), Y(0.96), Hex(0x34507E), palette::kNavy);
    cairo_fill(cr);
    RoundedRectPath(cr, X(-0.13), Y(0.8), 0.26 * s, 0.09 * s, 0.02 * s);
    SetVerticalGradient(cr, Y(0.8), Y(0.89), palette::kGold, palette::kGoldDeep);
    cairo_fill(cr);
}

void DrawResultWin(cairo_t* cr, double w, double h) {
    // The burst goes first to lie behind everything else. At 480 by 400 its radius is 200 around
    // (240, 188), and the trophy covers about 70 to 318 in height.
    DrawBurst(cr, w / 2, h * 0.47, std::min(w, h) * 0.5);
    DrawTrophy(cr, w / 2, h * 0.2, h * 0.62);
    DrawGoldStar(cr, w * 0.2, h * 0.3, h * 0.075);
    DrawGoldStar(cr, w * 0.8, h * 0.3, h * 0.075);
    DrawGoldStar(cr, w * 0.26, h * 0.62, h * 0.05);
    DrawGoldStar(cr, w * 0.74, h * 0.62, h * 0.05);
}

// A heart broken in two along a zigzag, its halves leaning apart.
void DrawResultLose(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h * 0.5, size = h * 0.62;
    // From the dip between the lobes to the tip, swinging either side of the middle.
    double dipY = cy - size * 0.26, tipY = cy + size * 0.46;
    // The crack has seven points. Size 248 gives steps of about 29.8 down, swinging 14.9 right on
    // odd points and 12.4 left on even ones. Both ends overshoot, by 2 and 10 units, so the cut
    // passes right through the heart.
    std::vector<Point> crack{{cx, dipY - 2}};
    for (int i = 1; i < 6; ++i)
        crack.push_back({cx + ((i % 2) ? size * 0.06 : -size * 0.05), dipY + i * (tipY - dipY) / 6});
    crack.push_back({cx, tipY + 10});
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        // Turns the half about the heart's tip by about 7 degrees, left half to the left and right
        // half to the right, and moves it 3% of the size outwards. The matrix is set before the
        // clip is built so that the cut edge moves with its half.
        cairo_translate(cr, cx, cy + size * 0.46);
        cairo_rotate(cr, side * 0.12);
        cairo_translate(cr, -cx + side * size * 0.03, -(cy + size * 0.46));
        // The clip follows the crack downwards, goes out to this half's side of the canvas, up to
        // the top and back. Both halves use the same crack points, so their edges match tooth for
        // tooth.
        std::vector<Point> half = crack;
        double outer = side < 0 ? 0 : w;
        half.push_back({outer, crack.back().y});
        half.push_back({outer, 0});
        half.push_back({crack.front().x, 0});
        PolygonPath(cr, half);
        cairo_clip(cr);
        HeartPath(cr, cx, cy + size * 0.05, size);
        SetSource(cr, Hex(0x8E5A6A));
        cairo_fill(cr);
        HeartPath(cr, cx, cy, size);
        SetVerticalGradient(cr, cy - size / 2, cy + size / 2, Hex(0xD9A0AE), Hex(0xB4707F));
        cairo_fill(cr);
        // Drops the clip as well as the rotation; otherwise the second half would be drawn inside
        // the first one's region.
        cairo_restore(cr);
    }
}

// The store dialog's picture: a thumbs-up badge under an arc of five stars.
void DrawRateStore(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h * 0.6, r = h * 0.3;
    for (int i = 0; i < 5; ++i) {
        // The angles are 210, 240, 270, 300 and 330 degrees, which lie above the centre because y
        // grows downwards. The star with i = 2 is at the top and is drawn larger.
        double a = kPi + kPi * (i + 1) / 6;
        DrawGoldStar(cr, cx + std::cos(a) * r * 1.55, cy + std::sin(a) * r * 1.45,
                     h * (i == 2 ? 0.085 : 0.07));
    }
    PaintShadow(
        cr, [&](cairo_t* c) { CirclePath(c, cx, cy + 8, r); }, 0, 6, 14, palette::kShadow);
    DrawRaisedCircle(cr, cx, cy, r, palette::kGreen, 8);
    double g = r * 1.3;
    PaintGlyph(cr, FindGlyph("like"), cx - g / 2, cy - g / 2, g, palette::kWhiteInk, true);
}

// The editor's markers are white so that the editor's two colours tint them.
void DrawMarkerCircle(cairo_t* cr, double w) {
    // The 6-unit line is centred on the circle, so with an inset of 5 it ends 2 units from the
    // canvas side. The faint fill lets what lies below show through.
    double c = w / 2, r = w / 2 - 5;
    CirclePath(cr, c, c, r);
    SetSource(cr, Hex(0xFFFFFF, 0.28));
    cairo_fill_preserve(cr);
    SetSource(cr, palette::kWhiteInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void DrawMarkerSquare(cairo_t* cr, double w, double h) {
    RoundedRectPath(cr, 5, 5, w - 10, h - 10, 10);
    SetSource(cr, Hex(0xFFFFFF, 0.28));
    cairo_fill_preserve(cr);
    SetSource(cr, palette::kWhiteInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

}  // namespace

// The callbacks are stored and run later, so the loops capture their counter by value; a reference
// would outlive it. The loops include both ends, giving six star rows and four heart rows.
// Functions that take only a width are wrapped in lambdas and rely on a square canvas.
void AddGameplaySprites(SpriteList& sprites) {
    for (int found = 0; found <= 5; ++found)
        sprites.push_back({"stars_" + std::to_string(found), 470, 100, std::nullopt,
                           [found](cairo_t* cr, double w, double h) { DrawStarRow(cr, w, h, found, 5); }});
    for (int left = 0; left <= 3; ++left)
        sprites.push_back({"lives_" + std::to_string(left), 290, 100, std::nullopt,
                           [left](cairo_t* cr, double w, double h) { DrawHeartRow(cr, w, h, left, 3); }});
    for (int found = 0; found <= 5; ++found)
        sprites.push_back({"star_progress_" + std::to_string(found), 220, 52, std::nullopt,
                           [found](cairo_t* cr, double w, double h) { DrawStarProgress(cr, w, h, found); }});
    sprites.push_back(
        {"mark_found", 272, 272, std::nullopt, [](cairo_t* cr, double w, double) { DrawFoundRing(cr, w); }});
    // The frame's corners end at 22 + 26 = 48, inside the 56-unit borders, so stretching touches
    // only the straight sides.
    sprites.push_back({"mark_found_square", 200, 200, NineSlice{56, 56, 56, 56}, DrawFoundFrame});
    sprites.push_back(
        {"mark_wrong", 140, 140, std::nullopt, [](cairo_t* cr, double w, double) { DrawWrongCross(cr, w); }});
    sprites.push_back({"mark_already_found", 140, 140, std::nullopt,
                       [](cairo_t* cr, double w, double) { DrawAlreadyFound(cr, w); }});
    sprites.push_back({"mark_hint", 96, 96, std::nullopt,
                       [](cairo_t* cr, double w, double) { DrawSparkle(cr, w / 2, w / 2, w); }});
    sprites.push_back({"rate_star_empty", 150, 150, std::nullopt,
                       [](cairo_t* cr, double w, double) { DrawRateStar(cr, w, false); }});
    sprites.push_back({"rate_star_full", 150, 150, std::nullopt,
                       [](cairo_t* cr, double w, double) { DrawRateStar(cr, w, true); }});
    sprites.push_back({"result_win", 480, 400, std::nullopt, DrawResultWin});
    sprites.push_back({"result_lose", 480, 400, std::nullopt, DrawResultLose});
    sprites.push_back({"rate_store", 360, 300, std::nullopt, DrawRateStore});
    sprites.push_back({"marker_circle", 128, 128, std::nullopt,
                       [](cairo_t* cr, double w, double) { DrawMarkerCircle(cr, w); }});
    // Corner arcs end at 5 + 10 = 15, well within the 24-unit borders, so they keep their shape
    // when the square is stretched.
    sprites.push_back({"marker_square", 128, 128, NineSlice{24, 24, 24, 24}, DrawMarkerSquare});
}

}  // namespace artgen
