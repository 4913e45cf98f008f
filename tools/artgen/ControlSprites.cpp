// Buttons, switches, sliders, tabs and the small widgets around them.
#include <cmath>
#include <utility>

#include "tools/artgen/Icons.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/SpriteCatalog.h"
#include "tools/artgen/Styles.h"

namespace artgen {

namespace {

// Paints the interface controls and registers them in the sprite list, with borders for those that
// may be stretched. The painters build up layers in the same way: a shadow first, then a raised or
// sunken body, then any mark on top. Colours come from shared swatches, so one painter serves a
// whole family of buttons. The registered functions run later, when the sprites are rendered, and
// therefore hold copies of what they need.
constexpr double kPi = 3.14159265358979323846;

struct NamedSwatch {
    const char* name;
    Swatch swatch;
};

// Each entry yields a wide and a round button, with the name as the ending of the sprite's name.
const NamedSwatch kButtonColours[] = {
    {"green", palette::kGreen}, {"blue", palette::kBlue},     {"orange", palette::kOrange},
    {"red", palette::kRed},     {"purple", palette::kPurple}, {"grey", palette::kGrey},
};

// The wide action button; the transparent margin holds its shadow.
constexpr int kButtonW = 400, kButtonH = 156;
// The face ends at 8 + 128 = 136 of 156, so 20 pixels stay free below it for the shadow, against 8
// above.
constexpr double kButtonMarginX = 10, kButtonTop = 8, kButtonFaceH = 128, kButtonRadius = 44,
                 kButtonEdge = 12;
// The side borders must reach past margin and corner radius, 10 + 44 = 54, or stretching would
// distort the rounded corners.
constexpr NineSlice kButtonBorder{60, 54, 60, 78};

// Only the width comes from the sprite; the vertical layout is fixed by the constants above, so a
// new sprite height does not move the face.
void DrawWideButton(cairo_t* cr, double w, const Swatch& swatch) {
    double bodyW = w - 2 * kButtonMarginX;
    PaintShadow(
        cr,
        [&](cairo_t* c) {
            RoundedRectPath(c, kButtonMarginX, kButtonTop, bodyW, kButtonFaceH, kButtonRadius);
        },
        0, 7, 12, palette::kShadow);
    DrawRaisedRect(cr, kButtonMarginX, kButtonTop, bodyW, kButtonFaceH, kButtonRadius, swatch, kButtonEdge);
}

// The round icon button of the action bars and the home screen.
constexpr int kRoundW = 176, kRoundH = 184;
// The face is 152 across, leaving 12 on each side. With 8 above it and the edge of 10 below, it
// ends at 170 of 184, and the rest is for the shadow.
constexpr double kRoundRadius = 76, kRoundEdge = 10;

void DrawRoundButton(cairo_t* cr, double w, const Swatch& swatch) {
    double cx = w / 2, cy = 8 + kRoundRadius;
    PaintShadow(
        cr, [&](cairo_t* c) { CirclePath(c, cx, cy + kRoundEdge, kRoundRadius); }, 0, 6, 12,
        palette::kShadow);
    DrawRaisedCircle(cr, cx, cy, kRoundRadius, swatch, kRoundEdge);
}

void DrawToggle(cairo_t* cr, double w, double h, bool on) {
    // For 200 x 112 the track is 184 x 84 and starts at y = 12.
    double trackH = 84, trackY = (h - trackH) / 2 - 2, inset = 8;
    double trackW = w - 16;
    RoundedRectPath(cr, 8, trackY, trackW, trackH, trackH / 2);
    const Swatch& swatch = on ? palette::kGreen : palette::kGrey;
    SetVerticalGradient(cr, trackY, trackY + trackH, swatch.edge, swatch.bottom);
    cairo_fill(cr);
    // An inner lip along the top makes the track read as sunk into the panel.
    RoundedRectPath(cr, 8, trackY + 5, trackW, trackH - 5, (trackH - 5) / 2);
    SetVerticalGradient(cr, trackY, trackY + trackH, swatch.bottom, swatch.top);
    cairo_fill(cr);

    double knobR = trackH / 2 - inset;
    // The knob is centred in the round end of the track, at x = 150 when on and x = 50 when off.
    // Its radius of 34 leaves 8 of track around it at the side.
    double knobX = on ? 8 + trackW - trackH / 2 : 8 + trackH / 2;
    double knobY = trackY + trackH / 2 - 2;
    PaintShadow(
        cr, [&](cairo_t* c) { CirclePath(c, knobX, knobY + 3, knobR); }, 0, 3, 8, Hex(0x0B1A33, 0.35));
    DrawRaisedCircle(cr, knobX, knobY, knobR, palette::kWhite, 4);

    // The mark repeats the state, so it can be told without relying on colour.
    Glyph mark = FindGlyph(on ? "check" : "close");
    double glyphSize = knobR * 1.05;
    PaintGlyph(cr, mark, knobX - glyphSize / 2, knobY - glyphSize / 2, glyphSize,
               on ? swatch.bottom : swatch.edge, false);
}

// Track and fill share the bar's position and size, so the fill lies exactly over the track when
// both are drawn at the same place.
void DrawSliderBar(cairo_t* cr, double w, double h, bool fill) {
    double barH = 28, y = (h - barH) / 2;
    if (fill) {
        RoundedRectPath(cr, 4, y, w - 8, barH, barH / 2);
        SetVerticalGradient(cr, y, y + barH, palette::kBlue.top, palette::kBlue.bottom);
        cairo_fill(cr);
        // A lighter strip over the upper part of the bar; its radius is half its height, which
        // gives it round ends.
        RoundedRectPath(cr, 10, y + 4, w - 20, barH * 0.38, barH * 0.19);
        SetSource(cr, Hex(0xFFFFFF, 0.3));
        cairo_fill(cr);
        return;
    }
    RoundedRectPath(cr, 4, y, w - 8, barH, barH / 2);
    SetSource(cr, palette::kInsetLine);
    cairo_fill(cr);
    // Starts 4 lower than the darker shape but ends with it, so a line shows along the top only
    // and the track looks sunken.
    RoundedRectPath(cr, 4, y + 4, w - 8, barH - 4, (barH - 4) / 2);
    SetSource(cr, palette::kInset);
    cairo_fill(cr);
}

void DrawSliderHandle(cairo_t* cr, double w) {
    double r = 34, cx = w / 2, cy = 8 + r;
    PaintShadow(
        cr, [&](cairo_t* c) { CirclePath(c, cx, cy + 6, r); }, 0, 4, 10, palette::kShadow);
    DrawRaisedCircle(cr, cx, cy, r, palette::kWhite, 6);
    CirclePath(cr, cx, cy, r * 0.36);
    SetVerticalGradient(cr, cy - r * 0.36, cy + r * 0.36, palette::kBlue.top, palette::kBlue.bottom);
    cairo_fill(cr);
}

// The body is 20 shorter than the sprite, 6 above and 14 below, the larger part being for the
// shadow.
void DrawTab(cairo_t* cr, double w, double h) {
    double mx = 8, top = 6, edge = 10;
    PaintShadow(
        cr, [&](cairo_t* c) { RoundedRectPath(c, mx, top, w - 2 * mx, h - top - 14, 40); }, 0, 5, 10,
        Hex(0x0B1A33, 0.2));
    DrawRaisedRect(cr, mx, top, w - 2 * mx, h - top - 14, 40, palette::kWhite, edge);
}

void DrawBadge(cairo_t* cr, double w) {
    double cx = w / 2, cy = w / 2 - 2, r = w / 2 - 8;
    PaintShadow(
        cr, [&](cairo_t* c) { CirclePath(c, cx, cy, r + 4); }, 0, 3, 6, palette::kShadow);
    // At width 80 the white disc has a radius of 36 and the red one 31, which leaves a white rim
    // about 5 wide.
    CirclePath(cr, cx, cy, r + 4);
    SetSource(cr, palette::kWhiteInk);
    cairo_fill(cr);
    DrawRaisedCircle(cr, cx, cy - 1, r - 1, palette::kRed, 2);
}

void DrawPageDot(cairo_t* cr, double w) {
    double cx = w / 2, r = w / 2 - 3;
    // The faint dark disc sits 2 lower than the white one, so a thin crescent shows below and
    // keeps the dot visible on light backgrounds.
    CirclePath(cr, cx, cx + 1, r);
    SetSource(cr, Hex(0x000000, 0.16));
    cairo_fill(cr);
    CirclePath(cr, cx, cx - 1, r);
    SetSource(cr, palette::kWhiteInk);
    cairo_fill(cr);
}

void DrawSpinner(cairo_t* cr, double w) {
    constexpr int kDashes = 12;
    double cx = w / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, w * 0.085);
    for (int i = 0; i < kDashes; ++i) {
        double a = -kPi / 2 + i * 2 * kPi / kDashes;
        // Opacity rises clockwise from 0.18 at the top dash to exactly 1 at the last; dividing by
        // one less than the count is what makes it reach 1. The product is already a double, so
        // there is no integer division.
        double alpha = 0.18 + 0.82 * i / (kDashes - 1);
        cairo_move_to(cr, cx + std::cos(a) * w * 0.24, cx + std::sin(a) * w * 0.24);
        cairo_line_to(cr, cx + std::cos(a) * w * 0.4, cx + std::sin(a) * w * 0.4);
        SetSource(cr, Hex(0xFFFFFF, alpha));
        cairo_stroke(cr);
    }
}

void DrawInputField(cairo_t* cr, double w, double h) {
    RoundedRectPath(cr, 4, 4, w - 8, h - 8, 28);
    SetSource(cr, palette::kInsetLine);
    cairo_fill(cr);
    // The inner shape leaves 6 of the darker line at the top and 4 on the other sides, which makes
    // the field look recessed.
    RoundedRectPath(cr, 8, 10, w - 16, h - 18, 24);
    SetVerticalGradient(cr, 10, h - 8, palette::kPanelShade, palette::kPanel);
    cairo_fill(cr);
}

void DrawListItem(cairo_t* cr, double w, double h) {
    PaintShadow(
        cr, [&](cairo_t* c) { RoundedRectPath(c, 8, 6, w - 16, h - 20, 32); }, 0, 4, 8, Hex(0x0B1A33, 0.16));
    DrawRaisedRect(cr, 8, 6, w - 16, h - 16, 32, palette::kWhite, 8);
}

}  // namespace

void AddControlSprites(SpriteList& sprites) {
    for (const NamedSwatch& colour : kButtonColours) {
        // The function below runs after this loop has ended, so it captures this copy by value; a
        // reference would dangle.
        Swatch swatch = colour.swatch;
        sprites.push_back({std::string("button_") + colour.name, kButtonW, kButtonH, kButtonBorder,
                           [swatch](cairo_t* cr, double w, double) { DrawWideButton(cr, w, swatch); }});
    }
    // The alert dialog's buttons: the same shape, named for the dialog so that its look can change alone.
    for (auto [name, swatch] : {std::pair{"alert_button_ok", palette::kBlue},
                                {"alert_button_yes", palette::kGreen},
                                {"alert_button_no", palette::kRed}}) {
        // The capture is given a name of its own because plain capture of a structured binding is
        // not allowed before C++20.
        sprites.push_back(
            {name, kButtonW, kButtonH, kButtonBorder,
             [colour = swatch](cairo_t* cr, double w, double) { DrawWideButton(cr, w, colour); }});
    }
    for (const NamedSwatch& colour : kButtonColours) {
        Swatch swatch = colour.swatch;
        sprites.push_back({std::string("button_round_") + colour.name, kRoundW, kRoundH, std::nullopt,
                           [swatch](cairo_t* cr, double w, double) { DrawRoundButton(cr, w, swatch); }});
    }
    sprites.push_back({"toggle_on", 200, 112, std::nullopt,
                       [](cairo_t* cr, double w, double h) { DrawToggle(cr, w, h, true); }});
    sprites.push_back({"toggle_off", 200, 112, std::nullopt,
                       [](cairo_t* cr, double w, double h) { DrawToggle(cr, w, h, false); }});
    // Track and fill use the same size and border, so they stretch alike and stay aligned at any
    // length.
    sprites.push_back({"slider_track", 400, 48, NineSlice{24, 18, 24, 18},
                       [](cairo_t* cr, double w, double h) { DrawSliderBar(cr, w, h, false); }});
    sprites.push_back({"slider_fill", 400, 48, NineSlice{24, 18, 24, 18},
                       [](cairo_t* cr, double w, double h) { DrawSliderBar(cr, w, h, true); }});
    sprites.push_back({"slider_handle", 96, 104, std::nullopt,
                       [](cairo_t* cr, double w, double) { DrawSliderHandle(cr, w); }});
    sprites.push_back({"tab", 320, 136, NineSlice{52, 50, 52, 66},
                       [](cairo_t* cr, double w, double h) { DrawTab(cr, w, h); }});
    sprites.push_back(
        {"badge_counter", 80, 80, std::nullopt, [](cairo_t* cr, double w, double) { DrawBadge(cr, w); }});
    sprites.push_back(
        {"page_dot", 36, 36, std::nullopt, [](cairo_t* cr, double w, double) { DrawPageDot(cr, w); }});
    sprites.push_back(
        {"spinner", 144, 144, std::nullopt, [](cairo_t* cr, double w, double) { DrawSpinner(cr, w); }});
    sprites.push_back({"input_field", 480, 120, NineSlice{36, 36, 36, 36},
                       [](cairo_t* cr, double w, double h) { DrawInputField(cr, w, h); }});
    sprites.push_back({"list_item", 900, 136, NineSlice{48, 44, 48, 56},
                       [](cairo_t* cr, double w, double h) { DrawListItem(cr, w, h); }});
}

}  // namespace artgen
