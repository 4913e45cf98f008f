// Panels, dialogs, bars and the level grid's cell pieces; most are 9-slice shapes drawn at the size
// a 1080-wide canvas shows them.
#include "tools/artgen/Icons.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/SpriteCatalog.h"
#include "tools/artgen/Styles.h"

namespace artgen {

namespace {

// Paints the large interface surfaces and appends each one to the sprite list with its name, size,
// optional 9-slice border and drawing function. The drawing functions receive the sprite's size
// and are only stored here, not run. Cards are inset by Margins so that their shadow has room
// inside the sprite. Each border is tied to the numbers in its drawing function: corners and other
// fixed details must stay inside the slices that do not stretch, so change the two together.
struct Margins {
    double side;
    double top;
    double bottom;
};

void DrawShadowedCard(cairo_t* cr, double w, double h, Margins m, double radius) {
    double cardW = w - 2 * m.side, cardH = h - m.top - m.bottom;
    PaintShadow(
        cr, [&](cairo_t* c) { RoundedRectPath(c, m.side, m.top, cardW, cardH, radius); }, 0, 10, 22,
        Hex(0x0B1A33, 0.3));
    DrawCard(cr, m.side, m.top, cardW, cardH, radius);
}

// Each slice covers the margin, the whole corner curve and 8 spare pixels, so the stretched middle
// holds straight edges only. The "panel" sprite has margins 24, 16, 36 and radius 48, which gives
// 80 at the sides, 72 at the top and 92 at the bottom.
NineSlice CardBorder(Margins m, double radius) {
    int extra = 8;
    return {static_cast<int>(m.side + radius) + extra, static_cast<int>(m.top + radius) + extra,
            static_cast<int>(m.side + radius) + extra, static_cast<int>(m.bottom + radius) + extra};
}

// A title banner: the band in front, a notched tail behind each end, and a dark fold where the
// band seems to wrap behind itself.
void DrawRibbon(cairo_t* cr, double w, double) {
    const Swatch& band = palette::kBlue;
    constexpr double kBandX = 64, kBandTop = 14, kBandH = 116, kDrop = 30, kNotch = 40;
    // The band spans y 14 to 130, and this level, 120, sits 10 above its lower end, the same 10
    // that is passed to DrawRaisedRect below.
    double bandBottom = kBandTop + kBandH - 10;
    for (double side : {-1.0, 1.0}) {
        // Mirrors the right end: at width 720, x(6) is 6 on the left and 714 on the right, so one
        // set of points serves both ends.
        auto x = [&](double fromLeft) { return side < 0 ? fromLeft : w - fromLeft; };
        // The tail reaches x = 94, which is 30 past the band's edge at 64, so the band painted
        // later hides its inner end. The last point, at x = 46 and y = 97, cuts the notch.
        RoundedPolygonPath(cr,
                           {{x(6), kBandTop + kDrop},
                            {x(kBandX + kDrop), kBandTop + kDrop},
                            {x(kBandX + kDrop), bandBottom + kDrop},
                            {x(6), bandBottom + kDrop},
                            {x(6 + kNotch), (kBandTop + bandBottom) / 2 + kDrop}},
                           6);
        SetVerticalGradient(cr, kBandTop + kDrop, bandBottom + kDrop, band.bottom, band.edge);
        cairo_fill(cr);
        PolygonPath(cr, {{x(kBandX), bandBottom},
                         {x(kBandX + kDrop), bandBottom},
                         {x(kBandX + kDrop), bandBottom + kDrop}});
        SetSource(cr, Hex(0x0F3766));
        cairo_fill(cr);
    }
    PaintShadow(
        cr, [&](cairo_t* c) { RoundedRectPath(c, kBandX, kBandTop, w - 2 * kBandX, kBandH, 24); }, 0, 5, 10,
        Hex(0x0B1A33, 0.25));
    DrawRaisedRect(cr, kBandX, kBandTop, w - 2 * kBandX, kBandH, 24, band, 10);
}

// Both shapes end at h - 2, but the inner one starts 5 pixels lower, so the line colour shows
// mainly as a lip along the top and the surface looks sunken.
void DrawInset(cairo_t* cr, double w, double h) {
    RoundedRectPath(cr, 2, 2, w - 4, h - 4, 28);
    SetSource(cr, palette::kInsetLine);
    cairo_fill(cr);
    RoundedRectPath(cr, 2, 7, w - 4, h - 9, 26);
    SetSource(cr, palette::kInset);
    cairo_fill(cr);
}

void DrawDarkPanel(cairo_t* cr, double w, double h) {
    RoundedRectPath(cr, 0, 0, w, h, 40);
    SetVerticalGradient(cr, 0, h, Hex(0x1F3354, 0.72), Hex(0x16243D, 0.78));
    cairo_fill(cr);
}

// The shape starts 60 pixels above the canvas, which is more than the 48 radius, so the top
// corners are cut off and only the bottom ones look round. At height 180 the bar ends at 150 and
// leaves 30 pixels for the shadow.
void DrawTopBar(cairo_t* cr, double w, double h) {
    double barH = h - 30;
    PaintShadow(
        cr, [&](cairo_t* c) { RoundedRectPath(c, 0, -60, w, barH + 60, 48); }, 0, 6, 16, palette::kShadow);
    DrawRaisedRect(cr, 0, -60, w, barH + 60, 48, palette::kBlue, 12);
}

// The reverse of the top bar: 26 pixels stay free above for a shadow cast upwards. At height 220
// the shape runs down to 306, which puts its lower corners outside the canvas.
void DrawBottomBar(cairo_t* cr, double w, double h) {
    double top = 26;
    PaintShadow(
        cr, [&](cairo_t* c) { RoundedRectPath(c, 0, top, w, h + 60, 56); }, 0, -4, 18, Hex(0x0B1A33, 0.22));
    RoundedRectPath(cr, 0, top, w, h + 60, 56);
    SetVerticalGradient(cr, top, h, Hex(0xFFFFFF, 0.97), Hex(0xE9F0F8, 0.97));
    cairo_fill(cr);
}

void DrawSeparator(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetVerticalGradient(cr, 0, h, Hex(0x2A4A78), Hex(0x1A2E4F));
    cairo_fill(cr);
    // Half the line's thickness is taken off to centre it: at height 24 it covers y 10.5 to 13.5.
    cairo_rectangle(cr, 0, h / 2 - 1.5, w, 3);
    SetSource(cr, Hex(0xFFFFFF, 0.35));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, w, 2);
    SetSource(cr, Hex(0xFFFFFF, 0.25));
    cairo_fill(cr);
}

// Shared by the open and the locked frame, for drawing and for borders alike, so both cards cover
// the same area of a cell.
constexpr Margins kCellMargins{12, 8, 22};
constexpr double kCellRadius = 36;

void DrawLockedCell(cairo_t* cr, double w, double h) {
    double cardW = w - 2 * kCellMargins.side, cardH = h - kCellMargins.top - kCellMargins.bottom;
    PaintShadow(
        cr,
        [&](cairo_t* c) {
            RoundedRectPath(c, kCellMargins.side, kCellMargins.top, cardW, cardH, kCellRadius);
        },
        0, 8, 18, Hex(0x0B1A33, 0.22));
    // The darker layer goes down first, 8 pixels lower than the face. At height 360 it covers y 16
    // to 338 and the face covers 8 to 330, which leaves an 8 pixel edge below. The total still
    // equals the card height used for the shadow.
    RoundedRectPath(cr, kCellMargins.side, kCellMargins.top + 8, cardW, cardH - 8, kCellRadius);
    SetSource(cr, Hex(0xA9B5C6));
    cairo_fill(cr);
    RoundedRectPath(cr, kCellMargins.side, kCellMargins.top, cardW, cardH - 8, kCellRadius);
    SetVerticalGradient(cr, kCellMargins.top, kCellMargins.top + cardH, Hex(0xE4E9F0), Hex(0xC9D2DE));
    cairo_fill(cr);
}

void DrawLockOverlay(cairo_t* cr, double w, double h) {
    // Size and radius match "cell_mask", so the dimming covers exactly the masked shape.
    RoundedRectPath(cr, 0, 0, w, h, 24);
    SetSource(cr, Hex(0x1F3354, 0.55));
    cairo_fill(cr);
    double r = 58, cx = w / 2, cy = h / 2 - 6;
    PaintShadow(
        cr, [&](cairo_t* c) { CirclePath(c, cx, cy + 6, r); }, 0, 4, 10, Hex(0x000000, 0.3));
    DrawRaisedCircle(cr, cx, cy, r, palette::kGrey, 6);
    // The glyph box is 72.5 wide for a radius of 58; taking off half of it centres the lock on the
    // disc.
    double g = r * 1.25;
    PaintGlyph(cr, FindGlyph("lock"), cx - g / 2, cy - g / 2, g, palette::kWhiteInk, true);
}

void DrawLevelBadge(cairo_t* cr, double w) {
    double r = 40, cx = w / 2, cy = 8 + r + 4;
    PaintShadow(
        cr, [&](cairo_t* c) { CirclePath(c, cx, cy + 4, r + 6); }, 0, 4, 8, palette::kShadow);
    // The white disc goes under the orange one as a rim. It spans y 8 to 100 and sits 2 pixels
    // lower than the face, so the rim is 4 pixels thick at the top and thicker below.
    CirclePath(cr, cx, cy + 2, r + 6);
    SetSource(cr, palette::kWhiteInk);
    cairo_fill(cr);
    DrawRaisedCircle(cr, cx, cy, r, palette::kOrange, 6);
}

}  // namespace

void AddPanelSprites(SpriteList& sprites) {
    // Static storage lets the drawing lambda use the margins without a capture.
    static constexpr Margins kPanelMargins{24, 16, 36};
    sprites.push_back({"panel", 480, 480, CardBorder(kPanelMargins, 48), [](cairo_t* cr, double w, double h) {
                           DrawShadowedCard(cr, w, h, kPanelMargins, 48);
                       }});
    static constexpr Margins kAlertMargins{28, 20, 44};
    sprites.push_back(
        {"alert_panel", 1000, 640, CardBorder(kAlertMargins, 56),
         [](cairo_t* cr, double w, double h) { DrawShadowedCard(cr, w, h, kAlertMargins, 56); }});
    // The 108 pixel ends hold the tail, which reaches 94, and the band's rounded corner, which
    // ends at 88.
    sprites.push_back({"ribbon", 720, 170, NineSlice{108, 44, 108, 60}, DrawRibbon});
    sprites.push_back({"panel_inset", 240, 120, NineSlice{32, 34, 32, 32}, DrawInset});
    sprites.push_back({"panel_dark", 200, 200, NineSlice{44, 44, 44, 44}, DrawDarkPanel});
    // One flat colour looks the same at any scale, so this needs few pixels and no border.
    sprites.push_back({"overlay_dim", 16, 16, std::nullopt, [](cairo_t* cr, double w, double h) {
                           cairo_rectangle(cr, 0, 0, w, h);
                           SetSource(cr, Hex(0x0E1A2E, 0.62));
                           cairo_fill(cr);
                       }});
    sprites.push_back({"bar_top", 1080, 180, NineSlice{64, 8, 64, 96}, DrawTopBar});
    sprites.push_back({"bar_bottom", 1080, 220, NineSlice{72, 96, 72, 8}, DrawBottomBar});
    sprites.push_back({"separator", 1080, 24, NineSlice{8, 0, 8, 0}, DrawSeparator});
    sprites.push_back(
        {"cell_frame", 320, 360, CardBorder(kCellMargins, kCellRadius),
         [](cairo_t* cr, double w, double h) { DrawShadowedCard(cr, w, h, kCellMargins, kCellRadius); }});
    sprites.push_back({"cell_frame_locked", 320, 360, CardBorder(kCellMargins, kCellRadius), DrawLockedCell});
    sprites.push_back({"cell_mask", 288, 216, NineSlice{28, 28, 28, 28}, [](cairo_t* cr, double w, double h) {
                           RoundedRectPath(cr, 0, 0, w, h, 24);
                           SetSource(cr, palette::kWhiteInk);
                           cairo_fill(cr);
                       }});
    sprites.push_back({"cell_locked", 288, 216, std::nullopt, DrawLockOverlay});
    sprites.push_back({"cell_level_badge", 104, 112, std::nullopt,
                       [](cairo_t* cr, double w, double) { DrawLevelBadge(cr, w); }});
}

}  // namespace artgen
