// The game's brand art: backgrounds, the logo, the application icon and the tutorial's illustrations.
// Shared motif: two copies of a small landscape, a magnifier and the found ring.
#include <cmath>
#include <cstdint>

#include "tools/artgen/Icons.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/SpriteCatalog.h"
#include "tools/artgen/Styles.h"

namespace artgen {

namespace {

// Paints the large illustrated sprites with cairo and registers each painter with its size; a
// painter runs later, when its sprite is rendered. The logo, the icons and the tutorial pages
// share parts: a small landscape in two versions, framed as a card, with a magnifier, ring or
// touch mark laid over it. The marks are placed by fractions that repeat those of the landscape,
// so moving its sun or tree means moving the marks too. Later shapes cover earlier ones, so the
// drawing order is part of the picture.
constexpr double kPi = 3.14159265358979323846;

// A fixed-seed generator: the scattered decorations land in the same places on every run.
class Scatter {
  public:
    // The seed must not be zero: shifts and exclusive-ors of zero give zero, so each call of Next
    // would return 0.
    explicit Scatter(uint32_t seed) : state_(seed) {}
    // A 32-bit xorshift step. The low 24 bits are divided by 2^24, so the result runs from 0 up to
    // but not including 1.
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ & 0xFFFFFF) / double(0x1000000);
    }
    double Between(double low, double high) { return low + (high - low) * Next(); }

  private:
    uint32_t state_;
};

// The "spot the difference" landscape; the second copy moves the sun, drops a cloud and
// recolours the tree.
void DrawMiniScene(cairo_t* cr, double x, double y, double w, double h, double radius, bool changed) {
    // The rounded clip holds until the restore at the end; without it the sky and hills would show
    // square corners over the card's mat.
    cairo_save(cr);
    RoundedRectPath(cr, x, y, w, h, radius);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    SetVerticalGradient(cr, y, y + h, Hex(0x7CCBFF), Hex(0xD9F2FF));
    cairo_fill(cr);

    // DrawTutorialHint and DrawAppIcon place their marks around the changed sun at 0.3 of the
    // width, so they depend on this number.
    double sunX = x + w * (changed ? 0.3 : 0.74), sunY = y + h * 0.3;
    CirclePath(cr, sunX, sunY, h * 0.13);
    SetSource(cr, Hex(0xFFD84A));
    cairo_fill(cr);

    // The three circles gather in one path and are filled once, so their overlaps do not show as
    // brighter patches at 0.95 opacity.
    auto cloud = [&](double cx, double cy, double s) {
        CirclePath(cr, cx, cy, s);
        CirclePath(cr, cx + s * 0.9, cy + s * 0.15, s * 0.75);
        CirclePath(cr, cx - s * 0.9, cy + s * 0.2, s * 0.65);
        SetSource(cr, Hex(0xFFFFFF, 0.95));
        cairo_fill(cr);
    };
    cloud(x + w * 0.2, y + h * 0.22, h * 0.08);
    if (!changed) cloud(x + w * 0.55, y + h * 0.16, h * 0.065);

    cairo_new_path(cr);
    // The far hill. Both hills run down to the bottom edge, and the nearer one is painted second
    // to cover the foot of this one.
    cairo_move_to(cr, x, y + h * 0.72);
    cairo_curve_to(cr, x + w * 0.25, y + h * 0.42, x + w * 0.5, y + h * 0.5, x + w * 0.68, y + h * 0.62);
    cairo_curve_to(cr, x + w * 0.82, y + h * 0.5, x + w * 0.95, y + h * 0.5, x + w, y + h * 0.58);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    SetSource(cr, Hex(0x8EDB7A));
    cairo_fill(cr);

    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h * 0.86);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.66, x + w * 0.65, y + h * 0.7, x + w, y + h * 0.8);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    SetSource(cr, Hex(0x4DBB5E));
    cairo_fill(cr);

    // The crown's centre lies at 0.22 of the width and 0.76 - 0.2 = 0.56 of the height;
    // DrawTutorialTap aims its rings at this spot.
    double treeX = x + w * 0.22, groundY = y + h * 0.76;
    cairo_rectangle(cr, treeX - w * 0.012, groundY - h * 0.14, w * 0.024, h * 0.16);
    SetSource(cr, Hex(0x8A5A3C));
    cairo_fill(cr);
    CirclePath(cr, treeX, groundY - h * 0.2, h * 0.11);
    SetSource(cr, changed ? Hex(0xF29B38) : Hex(0x2F9E4F));
    cairo_fill(cr);

    double houseX = x + w * 0.6, houseW = w * 0.14, houseH = h * 0.16;
    cairo_rectangle(cr, houseX, groundY - houseH, houseW, houseH);
    SetSource(cr, Hex(0xFFF4E2));
    cairo_fill(cr);
    // The roof overhangs the wall by 12% of the house width on either side.
    PolygonPath(cr, {{houseX - houseW * 0.12, groundY - houseH},
                     {houseX + houseW / 2, groundY - houseH - h * 0.11},
                     {houseX + houseW * 1.12, groundY - houseH}});
    SetSource(cr, Hex(0xE5534B));
    cairo_fill(cr);
    cairo_rectangle(cr, houseX + houseW * 0.4, groundY - houseH * 0.55, houseW * 0.22, houseH * 0.55);
    // The door's colour is a further difference between the copies, beside the sun, the cloud and
    // the tree.
    SetSource(cr, changed ? Hex(0x2F96EA) : Hex(0x8A5A3C));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A framed copy of the landscape: a white mat, a soft shadow, the scene inside.
void DrawFramedScene(cairo_t* cr, double x, double y, double w, double h, bool changed) {
    // Both follow the shorter side, with a mat of at least 3. A 604.8 x 268.8 card gets a corner
    // radius of 21.5 and a mat of 10.75, so the scene inside gets 21.5 - 6.45 = 15.05. A shorter
    // side below 22.5 would make that inner radius negative, so cards must be larger.
    double radius = std::min(w, h) * 0.08, mat = std::max(3.0, std::min(w, h) * 0.04);
    PaintShadow(
        cr, [&](cairo_t* c) { RoundedRectPath(c, x, y, w, h, radius); }, 0, h * 0.03, h * 0.06,
        Hex(0x0B1A33, 0.3));
    RoundedRectPath(cr, x, y, w, h, radius);
    SetSource(cr, palette::kWhiteInk);
    cairo_fill(cr);
    DrawMiniScene(cr, x + mat, y + mat, w - 2 * mat, h - 2 * mat, radius - mat * 0.6, changed);
}

// A wider white stroke goes under the coloured one to keep the ring visible on any part of the
// scene: at width 8 the white is 12.8 wide and shows 2.4 on each side. The circle is built twice
// because cairo_stroke clears the path.
void DrawFoundRingAt(cairo_t* cr, double cx, double cy, double r, double width) {
    CirclePath(cr, cx, cy, r);
    SetSource(cr, palette::kWhiteInk);
    cairo_set_line_width(cr, width * 1.6);
    cairo_stroke(cr);
    CirclePath(cr, cx, cy, r);
    SetSource(cr, palette::kFound);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A magnifier: glass tinted light, white rim, orange handle.
void DrawMagnifier(cairo_t* cr, double cx, double cy, double r, double angle) {
    // The angle is in radians, and with y pointing down 0.8 aims the handle to the lower right.
    // For r = 100 the rim is 24 wide and covers 88 to 112 from the centre. The handle starts at
    // 108.4 and its round cap reaches back to 90.4, so the rim, drawn last, hides the joint.
    double rim = r * 0.24;
    double hx = std::cos(angle), hy = std::sin(angle);
    double h0 = r + rim * 0.35, h1 = r * 2.05;
    // Glass and handle are drawn together as one silhouette, so they cast a single shadow.
    PaintShadowOf(
        cr,
        [&](cairo_t* c) {
            CirclePath(c, cx, cy, r + rim / 2);
            cairo_fill(c);
            cairo_move_to(c, cx + hx * h0, cy + hy * h0);
            cairo_line_to(c, cx + hx * h1, cy + hy * h1);
            cairo_set_line_width(c, rim * 1.5);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(c);
        },
        0, r * 0.08, r * 0.2, Hex(0x0B1A33, 0.35));
    // The round cap is not reset, so it also rounds the ends of the highlight below and stays set
    // for the caller.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx + hx * h0, cy + hy * h0);
    cairo_line_to(cr, cx + hx * h1, cy + hy * h1);
    cairo_set_line_width(cr, rim * 1.5);
    SetSource(cr, palette::kOrange.edge);
    cairo_stroke(cr);
    // The same line again, narrower, leaving 0.2 of the rim's width as a darker border on each
    // side.
    cairo_move_to(cr, cx + hx * h0, cy + hy * h0);
    cairo_line_to(cr, cx + hx * h1, cy + hy * h1);
    cairo_set_line_width(cr, rim * 1.1);
    SetSource(cr, palette::kOrange.bottom);
    cairo_stroke(cr);

    CirclePath(cr, cx, cy, r);
    SetSource(cr, Hex(0xE8F7FF, 0.35));
    cairo_fill(cr);
    cairo_new_path(cr);
    // With y pointing down, these angles (about 194 to 256 degrees) put the highlight at the upper
    // left of the glass.
    cairo_arc(cr, cx, cy, r * 0.68, kPi * 1.08, kPi * 1.42);
    SetSource(cr, Hex(0xFFFFFF, 0.85));
    cairo_set_line_width(cr, rim * 0.5);
    cairo_stroke(cr);
    CirclePath(cr, cx, cy, r);
    SetSource(cr, palette::kWhiteInk);
    cairo_set_line_width(cr, rim);
    cairo_stroke(cr);
}

void DrawSkyGradient(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetVerticalGradient(cr, 0, h, palette::kSkyTop, palette::kSkyBottom);
    cairo_fill(cr);
}

void DrawLoadingBackground(cairo_t* cr, double w, double h) {
    DrawSkyGradient(cr, w, h);
    cairo_pattern_t* light = cairo_pattern_create_radial(w * 0.5, h * 0.3, 0, w * 0.5, h * 0.3, h * 0.6);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.28);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    // The context keeps its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(light);

    // One generator feeds both loops, so changing a loop count or adding a draw moves everything
    // drawn after it, the rings included.
    Scatter scatter(0x5107u);
    for (int i = 0; i < 26; ++i) {
        // Separate declarators are evaluated from left to right, which fixes the order of the
        // draws. As arguments of a single call their order would be up to the compiler, and the
        // layout with it.
        double x = scatter.Between(0, w), y = scatter.Between(0, h), r = scatter.Between(30, 170);
        CirclePath(cr, x, y, r);
        SetSource(cr, Hex(0xFFFFFF, scatter.Between(0.03, 0.09)));
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {
        double x = scatter.Between(0, w), y = scatter.Between(0, h), r = scatter.Between(24, 70);
        CirclePath(cr, x, y, r);
        SetSource(cr, Hex(0xFFFFFF, scatter.Between(0.08, 0.16)));
        cairo_set_line_width(cr, r * 0.16);
        cairo_stroke(cr);
    }
    // Painted last, so it darkens the bubbles too. At 1080 x 1920 the fade starts 672 from the
    // centre and would end at 1440. The corners, about 1101 away, reach 56% of the way, an opacity
    // of about 0.2, while the middle of the left and right edges, 540 away, stays clear.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(w / 2, h / 2, h * 0.35, w / 2, h / 2, h * 0.75);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0.05, 0.08, 0.2, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0.05, 0.08, 0.2, 0.35);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
}

void DrawGameBackground(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetVerticalGradient(cr, 0, h, Hex(0xEAF5FF), Hex(0xD3E2F6));
    cairo_fill(cr);
    constexpr double kPitch = 72;
    // The loops run up to a pitch past the edges so that the pattern is cut off by them and leaves
    // no bare strip. At 1080 x 1920 that gives 28 rows of 16 dots, with odd rows shifted by 36.
    // All dots share one path and one fill.
    for (int row = 0; row * kPitch < h + kPitch; ++row) {
        for (int col = 0; col * kPitch < w + kPitch; ++col) {
            double x = col * kPitch + (row % 2) * kPitch / 2, y = row * kPitch;
            CirclePath(cr, x, y, 7);
        }
    }
    SetSource(cr, Hex(0xFFFFFF, 0.55));
    cairo_fill(cr);
    cairo_pattern_t* light = cairo_pattern_create_radial(w * 0.5, 0, 0, w * 0.5, 0, h * 0.7);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
}

// Sets `text` as a path, centred on x and resting on `baseline`, scaled down to fit `maxWidth`.
void TextPathCentered(cairo_t* cr, const char* text, double x, double baseline, double size,
                      double maxWidth) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    // Text width grows in step with the font size, so one correction is enough: size 150 measuring
    // 900 for a limit of 780 becomes 130. The extents are then measured again, because the
    // centring below needs the new ones.
    if (extents.width > maxWidth) {
        cairo_set_font_size(cr, size * maxWidth / extents.width);
        cairo_text_extents(cr, text, &extents);
    }
    cairo_new_path(cr);
    // The ink starts x_bearing to the right of the origin, so taking that off centres the visible
    // letters. The path is left in the context for the caller to stroke or fill.
    cairo_move_to(cr, x - extents.width / 2 - extents.x_bearing, baseline);
    cairo_text_path(cr, text);
}

// The unchanged card lies behind and the changed one in front, tilted opposite ways, with the
// magnifier on top. Each card is drawn around the origin after the translation, so it turns about
// its own centre.
void DrawEmblem(cairo_t* cr, double cx, double top, double scale) {
    double cardW = 190 * scale, cardH = 124 * scale;
    cairo_save(cr);
    cairo_translate(cr, cx - 62 * scale, top + 70 * scale);
    cairo_rotate(cr, -0.12);
    DrawFramedScene(cr, -cardW / 2, -cardH / 2, cardW, cardH, false);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + 62 * scale, top + 92 * scale);
    cairo_rotate(cr, 0.1);
    DrawFramedScene(cr, -cardW / 2, -cardH / 2, cardW, cardH, true);
    cairo_restore(cr);
    DrawMagnifier(cr, cx + 74 * scale, top + 84 * scale, 46 * scale, 0.8);
}

void DrawLogo(cairo_t* cr, double w, double h) {
    DrawEmblem(cr, w / 2, 4, 1.3);
    double baseline = h - 78;
    PaintShadowOf(
        cr,
        [&](cairo_t* c) {
            // The silhouette includes the letters' outline, slightly wider than the real one, so
            // the shadow belongs to the outlined word and not to the bare letters.
            TextPathCentered(c, "Spotwell", w / 2, baseline, 150, w - 80);
            cairo_set_line_width(c, 26);
            cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(c);
            cairo_fill(c);
        },
        0, 9, 16, Hex(0x0B1A33, 0.45));
    // A stroke is centred on the letter's edge, so 24 shows 12 outside and the final fill covers
    // the inner half. The preserving calls keep this path until that fill, so nothing in between
    // may start a new one.
    TextPathCentered(cr, "Spotwell", w / 2, baseline, 150, w - 80);
    cairo_set_line_width(cr, 24);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetSource(cr, palette::kNavy);
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 7);
    SetSource(cr, palette::kNavy);
    cairo_set_line_width(cr, 24);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    SetVerticalGradient(cr, baseline - 110, baseline, Hex(0xFFFFFF), Hex(0xFFE9A8));
    cairo_fill(cr);
}

void DrawAppIcon(cairo_t* cr, double size) {
    // Below 128 pixels the two cards and the ring would be too small to read, so one larger card
    // and the magnifier stand in for them.
    bool small = size < 128;
    double margin = size * 0.04, side = size - 2 * margin, radius = side * 0.22;
    PaintShadow(
        cr, [&](cairo_t* c) { RoundedRectPath(c, margin, margin, side, side, radius); }, 0, size * 0.012,
        size * 0.03, Hex(0x0B1A33, 0.35));
    RoundedRectPath(cr, margin, margin, side, side, radius);
    SetVerticalGradient(cr, margin, margin + side, palette::kSkyTop, palette::kSkyBottom);
    // The path is kept because the clip below reuses it to hold the light inside the rounded tile.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_pattern_t* light =
        cairo_pattern_create_radial(size * 0.3, size * 0.2, 0, size * 0.3, size * 0.2, size * 0.8);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    cairo_restore(cr);

    if (small) {
        double cardW = size * 0.64, cardH = size * 0.46;
        DrawFramedScene(cr, size * 0.12, size * 0.2, cardW, cardH, true);
        DrawMagnifier(cr, size * 0.6, size * 0.52, size * 0.17, 0.8);
        return;
    }
    double cardW = size * 0.6, cardH = size * 0.36;
    cairo_save(cr);
    cairo_translate(cr, size * 0.43, size * 0.32);
    cairo_rotate(cr, -0.1);
    DrawFramedScene(cr, -cardW / 2, -cardH / 2, cardW, cardH, false);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, size * 0.55, size * 0.6);
    cairo_rotate(cr, 0.08);
    DrawFramedScene(cr, -cardW / 2, -cardH / 2, cardW, cardH, true);
    cairo_restore(cr);
    // The ring encloses the moved sun of the front card. At size 256 the sun, after the card's
    // tilt, is centred near (113, 134) with radius 11, and the ring near (118, 141) with radius
    // 19.2.
    DrawFoundRingAt(cr, size * 0.46, size * 0.55, size * 0.075, size * 0.018);
    DrawMagnifier(cr, size * 0.62, size * 0.6, size * 0.14, 0.8);
}

// Tutorial pages: the two copies stacked as in level play, with the gesture of that page.
struct TutorialLayout {
    // Outer edges of the two frames, mat included; x, w and h are common to both.
    double x, topY, bottomY, w, h;
};

TutorialLayout DrawTutorialPictures(cairo_t* cr, double w, double h) {
    // At 720 x 640 the frames are 604.8 x 268.8 and start at y = 25.6 and y = 320, which leaves a
    // gap of 25.6 between them.
    TutorialLayout l{w * 0.08, h * 0.04, h * 0.5, w * 0.84, h * 0.42};
    DrawFramedScene(cr, l.x, l.topY, l.w, l.h, false);
    DrawFramedScene(cr, l.x, l.bottomY, l.w, l.h, true);
    return l;
}

void DrawTouch(cairo_t* cr, double cx, double cy, double r) {
    for (double ring : {1.9, 1.45}) {
        CirclePath(cr, cx, cy, r * ring);
        // The outer ring, 1.9, is the fainter one, so the touch fades outwards.
        SetSource(cr, Hex(0xFFFFFF, ring > 1.6 ? 0.45 : 0.7));
        cairo_set_line_width(cr, r * 0.16);
        cairo_stroke(cr);
    }
    PaintShadow(
        cr, [&](cairo_t* c) { CirclePath(c, cx, cy, r); }, 0, r * 0.1, r * 0.3, Hex(0x0B1A33, 0.4));
    CirclePath(cr, cx, cy, r);
    SetSource(cr, Hex(0xFFFFFF, 0.92));
    cairo_fill(cr);
    CirclePath(cr, cx, cy, r * 0.45);
    SetSource(cr, palette::kBlue.bottom);
    cairo_fill(cr);
}

void DrawTutorialTap(cairo_t* cr, double w, double h) {
    TutorialLayout l = DrawTutorialPictures(cr, w, h);
    // The fractions apply to the whole frame, not to the scene inside the mat, so they are
    // approximate: the ring's centre is at (133, 148) from the frame's corner and the crown's at
    // (139, 149). The ring's radius of 48 against the crown's 27 absorbs the difference.
    double treeX = l.x + l.w * 0.22, treeY = l.bottomY + l.h * 0.55;
    DrawFoundRingAt(cr, treeX, treeY, l.h * 0.18, 8);
    DrawFoundRingAt(cr, treeX, l.topY + l.h * 0.55, l.h * 0.18, 8);
    DrawTouch(cr, treeX + l.w * 0.04, treeY + l.h * 0.1, 24);
}

void DrawArrow(cairo_t* cr, double x0, double y0, double x1, double y1) {
    // Each side of the head runs back 26 units from the tip, at 0.6 radians (about 34 degrees) to
    // the shaft.
    double a = std::atan2(y1 - y0, x1 - x0), head = 26;
    auto path = [&](cairo_t* c) {
        cairo_move_to(c, x0, y0);
        cairo_line_to(c, x1, y1);
        cairo_move_to(c, x1 - head * std::cos(a - 0.6), y1 - head * std::sin(a - 0.6));
        cairo_line_to(c, x1, y1);
        cairo_line_to(c, x1 - head * std::cos(a + 0.6), y1 - head * std::sin(a + 0.6));
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline is one stroke, so its half-transparent colour does not build up where shaft and
    // head overlap. The white line on top leaves 4 of it on each side.
    path(cr);
    SetSource(cr, palette::kNavy.WithAlpha(0.5));
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    path(cr);
    SetSource(cr, palette::kWhiteInk);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
}

void DrawTutorialZoom(cairo_t* cr, double w, double h) {
    TutorialLayout l = DrawTutorialPictures(cr, w, h);
    double cx = l.x + l.w * 0.5, cy = l.bottomY + l.h * 0.5;
    DrawArrow(cr, cx - 40, cy + 24, cx - 150, cy + 90);
    DrawArrow(cr, cx + 40, cy - 24, cx + 150, cy - 90);
    // Drawn after the arrows to cover their tails. The touches are about 93 apart and their outer
    // rings reach about 44, so they do not meet.
    DrawTouch(cr, cx - 40, cy + 24, 22);
    DrawTouch(cr, cx + 40, cy - 24, 22);
}

void DrawTutorialHint(cairo_t* cr, double w, double h) {
    TutorialLayout l = DrawTutorialPictures(cr, w, h);
    // Aims at the changed sun in the lower picture, again as fractions of the frame. Three
    // sparkles stand 72 from it, a third of a turn apart, starting straight above.
    double sunX = l.x + l.w * 0.3 * 0.98, sunY = l.bottomY + l.h * 0.32;
    for (int i = 0; i < 3; ++i) {
        double a = -kPi / 2 + i * 2 * kPi / 3;
        double x = sunX + std::cos(a) * 72, y = sunY + std::sin(a) * 72;
        DrawSparkle(cr, x, y, 76);
    }
    double bx = l.x + l.w - 70, by = l.bottomY + l.h - 72, r = 52;
    PaintShadow(
        cr, [&](cairo_t* c) { CirclePath(c, bx, by + 6, r); }, 0, 5, 10, palette::kShadow);
    DrawRaisedCircle(cr, bx, by, r, palette::kOrange, 7);
    double g = r * 1.25;
    PaintGlyph(cr, FindGlyph("hint"), bx - g / 2, by - g / 2, g, palette::kWhiteInk, true);
}

}  // namespace

// Each name becomes a file name in WriteSprites and must therefore be unique. These sprites have
// no 9-slice border. The icon is painted afresh at each size instead of being scaled, which lets
// DrawAppIcon choose its simpler design for the small one.
void AddBrandSprites(SpriteList& sprites) {
    sprites.push_back({"loading_background", 1080, 1920, std::nullopt, DrawLoadingBackground});
    sprites.push_back({"background_game", 1080, 1920, std::nullopt, DrawGameBackground});
    sprites.push_back({"logo", 860, 440, std::nullopt, DrawLogo});
    sprites.push_back(
        {"app_icon_256", 256, 256, std::nullopt, [](cairo_t* cr, double w, double) { DrawAppIcon(cr, w); }});
    sprites.push_back(
        {"app_icon_64", 64, 64, std::nullopt, [](cairo_t* cr, double w, double) { DrawAppIcon(cr, w); }});
    sprites.push_back({"tutorial_tap", 720, 640, std::nullopt, DrawTutorialTap});
    sprites.push_back({"tutorial_zoom", 720, 640, std::nullopt, DrawTutorialZoom});
    sprites.push_back({"tutorial_hint", 720, 640, std::nullopt, DrawTutorialHint});
}

}  // namespace artgen
