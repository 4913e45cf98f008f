// The interface's glyphs. Each is laid out on a unit square with about 0.15 of margin, rounded
// caps and joins, and cut-outs made with the clear operator (glyphs are drawn into their own layer).
#include "tools/artgen/Icons.h"

#include <cmath>

#include "tools/artgen/Shapes.h"

namespace artgen {

namespace {

// Draws the glyphs as plain functions of a cairo context and lists them by name in one table,
// which AddIconSprites walks in full and FindGlyph searches. The functions set no colour, so the
// ink is whatever source the caller has chosen. Most follow one order: solid shapes first, then
// cuts that erase part of them, then any ink that belongs inside the cut. The operator, path and
// line settings live in the shared context, so a helper that changes the operator must put it
// back.
constexpr double kPi = 3.14159265358979323846;

double Rad(double degrees) { return degrees * kPi / 180; }

// Strokes and empties the current path. The width is in the units of the matrix in force at this
// call, so a stroke made under an uneven scale would vary in thickness.
void StrokeRound(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Does not clear the path first, so anything still pending would be stroked along with the line.
// Callers fill or stroke their earlier shapes beforehand.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    StrokeRound(cr, width);
}

void Polyline(cairo_t* cr, const std::vector<Point>& points, double width) {
    // With no current point, cairo treats the first line_to as a move_to, so the loop needs no
    // special case for the first point. The line is left open, and an empty list draws nothing.
    cairo_new_path(cr);
    for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
    StrokeRound(cr, width);
}

// Cut-outs: what is drawn between BeginCut and EndCut removes ink instead of adding it.
void BeginCut(cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR); }
// Returns to the normal operator rather than the one before BeginCut, so cuts cannot be nested.
// Leaving this out would turn all later ink into erasing.
void EndCut(cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_OVER); }

// A line with a clear gap on both sides, so a slash reads over the glyph under it.
void Slash(cairo_t* cr) {
    BeginCut(cr);
    Line(cr, 0.2, 0.18, 0.82, 0.8, 0.2);
    EndCut(cr);
    Line(cr, 0.2, 0.18, 0.82, 0.8, 0.085);
}

void ArrowShape(cairo_t* cr, bool pointsRight) {
    // Each pair of values adds up to 1, so the left arrow is the exact mirror of the right one.
    // Shaft and head meet at the same tip point.
    double tip = pointsRight ? 0.78 : 0.22;
    double tail = pointsRight ? 0.22 : 0.78;
    double wing = pointsRight ? 0.52 : 0.48;
    Line(cr, tail, 0.5, tip, 0.5, 0.125);
    Polyline(cr, {{wing, 0.24}, {tip, 0.5}, {wing, 0.76}}, 0.125);
}

void Chevron(cairo_t* cr, bool pointsRight) {
    double tip = pointsRight ? 0.66 : 0.34;
    double back = pointsRight ? 0.38 : 0.62;
    Polyline(cr, {{back, 0.2}, {tip, 0.5}, {back, 0.8}}, 0.14);
}

void Speaker(cairo_t* cr) {
    // The points go from a small box on the left to a cone widening to the right, symmetrical
    // about y = 0.5.
    RoundedPolygonPath(
        cr, {{0.14, 0.38}, {0.29, 0.38}, {0.47, 0.22}, {0.47, 0.78}, {0.29, 0.62}, {0.14, 0.62}}, 0.045);
    cairo_fill(cr);
}

void NotePair(cairo_t* cr) {
    // Each head is a unit circle turned and flattened into a slanted ellipse. The matrix is
    // restored before the fill, which does not affect points already added.
    for (Point head : {Point{0.33, 0.72}, Point{0.69, 0.64}}) {
        cairo_save(cr);
        cairo_translate(cr, head.x, head.y);
        cairo_rotate(cr, Rad(-22));
        cairo_scale(cr, 0.125, 0.09);
        CirclePath(cr, 0, 0, 1);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    // Flat caps keep the stems square. Their outer sides fall at 0.42 - 0.035 = 0.385 and 0.78 +
    // 0.035 = 0.815, exactly the ends of the beam, which also covers their tops.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, 0.07);
    cairo_move_to(cr, 0.42, 0.7);
    cairo_line_to(cr, 0.42, 0.3);
    cairo_move_to(cr, 0.78, 0.62);
    cairo_line_to(cr, 0.78, 0.22);
    cairo_stroke(cr);
    PolygonPath(cr, {{0.385, 0.24}, {0.815, 0.15}, {0.815, 0.29}, {0.385, 0.38}});
    cairo_fill(cr);
}

void Phone(cairo_t* cr) {
    RoundedRectPath(cr, 0.355, 0.17, 0.29, 0.66, 0.07);
    cairo_fill(cr);
    // The screen and the button below it are erased from the solid body, so the background shows
    // through them.
    BeginCut(cr);
    RoundedRectPath(cr, 0.41, 0.26, 0.18, 0.42, 0.025);
    cairo_fill(cr);
    CirclePath(cr, 0.5, 0.745, 0.03);
    cairo_fill(cr);
    EndCut(cr);
}

void Magnifier(cairo_t* cr) {
    CirclePath(cr, 0.43, 0.43, 0.24);
    StrokeRound(cr, 0.1);
    // The handle starts about 0.27 from the lens centre, within the ring's band of 0.19 to 0.29,
    // so the two join without poking into the glass.
    Line(cr, 0.62, 0.62, 0.8, 0.8, 0.15);
}

void Padlock(cairo_t* cr, bool open) {
    cairo_new_path(cr);
    // Opening lifts the arch by 0.12. Its left end then starts right at the arc, at 0.38 - 0.12 =
    // 0.26, and hangs free above the body, while the right leg still runs down to 0.47, inside the
    // body's top at 0.44.
    double lift = open ? 0.12 : 0;
    cairo_move_to(cr, 0.33, open ? 0.26 : 0.47);
    cairo_arc(cr, 0.5, 0.38 - lift, 0.17, kPi, 2 * kPi);
    cairo_line_to(cr, 0.67, 0.47);
    StrokeRound(cr, 0.1);
    RoundedRectPath(cr, 0.22, 0.44, 0.56, 0.42, 0.09);
    cairo_fill(cr);
    BeginCut(cr);
    // The keyhole is a round hole and a slot that overlap, erased after the body has been filled.
    CirclePath(cr, 0.5, 0.6, 0.06);
    cairo_fill(cr);
    RoundedRectPath(cr, 0.47, 0.6, 0.06, 0.14, 0.03);
    cairo_fill(cr);
    EndCut(cr);
}

void Play(cairo_t* cr) {
    // The triangle's corners average about 0.49 across, so it looks centred although its box
    // reaches further to the right.
    RoundedPolygonPath(cr, {{0.33, 0.2}, {0.82, 0.5}, {0.33, 0.8}}, 0.09);
    cairo_fill(cr);
}

void Settings(cairo_t* cr) {
    std::vector<Point> teeth;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        double a = Rad(i * 360.0 / kTeeth);
        // Each tooth adds four points: root, tip, tip, root. Teeth are 45 degrees apart and 30
        // wide at the root, leaving 15 between them. The offsets must rise so that the outline
        // runs round once without crossing itself. Only the first pair names its type; the others
        // take it from there.
        for (auto [r, da] : {std::pair{0.3, -15.0}, {0.41, -8.5}, {0.41, 8.5}, {0.3, 15.0}})
            teeth.push_back({0.5 + r * std::cos(a + Rad(da)), 0.5 + r * std::sin(a + Rad(da))});
    }
    RoundedPolygonPath(cr, teeth, 0.025);
    cairo_fill(cr);
    BeginCut(cr);
    CirclePath(cr, 0.5, 0.5, 0.125);
    cairo_fill(cr);
    EndCut(cr);
}

void Back(cairo_t* cr) { ArrowShape(cr, false); }
void Next(cairo_t* cr) { ArrowShape(cr, true); }
void ChevronLeft(cairo_t* cr) { Chevron(cr, false); }
void ChevronRight(cairo_t* cr) { Chevron(cr, true); }

void Pause(cairo_t* cr) {
    // Both bars go into one path and share a fill. They mirror each other about 0.5 with a gap of
    // 0.14.
    RoundedRectPath(cr, 0.27, 0.2, 0.16, 0.6, 0.06);
    RoundedRectPath(cr, 0.57, 0.2, 0.16, 0.6, 0.06);
    cairo_fill(cr);
}

void ZoomIn(cairo_t* cr) {
    Magnifier(cr);
    // The plus is centred on the lens at (0.43, 0.43), not on the unit square, so it must move if
    // Magnifier's circle does.
    Line(cr, 0.33, 0.43, 0.53, 0.43, 0.08);
    Line(cr, 0.43, 0.33, 0.43, 0.53, 0.08);
}

void ZoomOut(cairo_t* cr) {
    Magnifier(cr);
    Line(cr, 0.33, 0.43, 0.53, 0.43, 0.08);
}

void Hint(cairo_t* cr) {
    CirclePath(cr, 0.5, 0.4, 0.245);
    cairo_fill(cr);
    // The tapering neck starts inside the bulb's circle, so the two fills merge into one shape;
    // the two base bars below stay separate.
    PolygonPath(cr, {{0.32, 0.48}, {0.68, 0.48}, {0.615, 0.66}, {0.385, 0.66}});
    cairo_fill(cr);
    RoundedRectPath(cr, 0.37, 0.69, 0.26, 0.075, 0.035);
    RoundedRectPath(cr, 0.41, 0.79, 0.18, 0.075, 0.035);
    cairo_fill(cr);
    BeginCut(cr);
    cairo_new_path(cr);
    // From 195 to 255 degrees is the upper left of the bulb, as y grows downwards. The arc is
    // erased at radius 0.15, well inside the bulb's 0.245, and reads as a highlight.
    cairo_arc(cr, 0.5, 0.4, 0.15, Rad(195), Rad(255));
    StrokeRound(cr, 0.055);
    EndCut(cr);
}

void Video(cairo_t* cr) {
    RoundedRectPath(cr, 0.12, 0.29, 0.5, 0.42, 0.09);
    cairo_fill(cr);
    RoundedPolygonPath(cr, {{0.66, 0.44}, {0.88, 0.3}, {0.88, 0.7}, {0.66, 0.56}}, 0.04);
    cairo_fill(cr);
    BeginCut(cr);
    // The play triangle is cut out of the camera's body, so it takes the background's colour.
    RoundedPolygonPath(cr, {{0.3, 0.39}, {0.46, 0.5}, {0.3, 0.61}}, 0.03);
    cairo_fill(cr);
    EndCut(cr);
}

void SignIn(cairo_t* cr) {
    CirclePath(cr, 0.5, 0.33, 0.155);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.5, 0.84);
    cairo_scale(cr, 0.31, 0.3);
    cairo_new_path(cr);
    // From 180 to 360 degrees is the upper half of the circle. Scaled to 0.31 by 0.3 it forms
    // shoulders from 0.84 up to 0.54, just below the head, which ends at 0.485.
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_fill(cr);
}

void Lock(cairo_t* cr) { Padlock(cr, false); }
void Unlock(cairo_t* cr) { Padlock(cr, true); }

void Check(cairo_t* cr) { Polyline(cr, {{0.22, 0.52}, {0.42, 0.71}, {0.79, 0.31}}, 0.145); }

void Close(cairo_t* cr) {
    Line(cr, 0.27, 0.27, 0.73, 0.73, 0.135);
    Line(cr, 0.73, 0.27, 0.27, 0.73, 0.135);
}

void Sound(cairo_t* cr) {
    Speaker(cr);
    for (double r : {0.15, 0.29}) {
        cairo_new_path(cr);
        // Both waves are centred on the speaker's mouth at x = 0.47 and reach 48 degrees up and
        // down. Clearing the path first stops cairo from joining an arc to an earlier point by a
        // straight line.
        cairo_arc(cr, 0.47, 0.5, r, Rad(-48), Rad(48));
        StrokeRound(cr, 0.08);
    }
}

void SoundOff(cairo_t* cr) {
    Speaker(cr);
    // The cross stands to the right of the speaker instead of over it, so no erased gap is needed
    // as it is with Slash.
    Line(cr, 0.61, 0.38, 0.84, 0.62, 0.085);
    Line(cr, 0.84, 0.38, 0.61, 0.62, 0.085);
}

void Music(cairo_t* cr) { NotePair(cr); }

void MusicOff(cairo_t* cr) {
    NotePair(cr);
    Slash(cr);
}

void Vibration(cairo_t* cr) {
    Phone(cr);
    for (double side : {-1.0, 1.0}) {
        // The side factor mirrors the zigzag. The lines stand at 0.265 and 0.735, 0.09 away from
        // the phone's sides, and their teeth point outwards.
        double x = 0.5 + side * 0.235;
        Polyline(cr, {{x, 0.34}, {x + side * 0.06, 0.42}, {x, 0.5}, {x + side * 0.06, 0.58}, {x, 0.66}},
                 0.06);
    }
}

void VibrationOff(cairo_t* cr) {
    Phone(cr);
    Slash(cr);
}

void Language(cairo_t* cr) {
    constexpr double r = 0.34;
    CirclePath(cr, 0.5, 0.5, r);
    StrokeRound(cr, 0.075);
    cairo_save(cr);
    // The clip trims the lines that follow to the globe, so they can simply run past its edge from
    // 0.1 to 0.9. The outer save and restore keep the clip from affecting later drawing.
    CirclePath(cr, 0.5, 0.5, r);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.5, 0.5);
    cairo_scale(cr, 0.14, r);
    CirclePath(cr, 0, 0, 1);
    // The uneven scale is undone before stroking so that it shapes only the ellipse; otherwise the
    // line would come out squashed as well.
    cairo_restore(cr);
    StrokeRound(cr, 0.06);
    Line(cr, 0.5, 0.12, 0.5, 0.88, 0.06);
    Line(cr, 0.1, 0.5, 0.9, 0.5, 0.06);
    Line(cr, 0.1, 0.34, 0.9, 0.34, 0.055);
    Line(cr, 0.1, 0.66, 0.9, 0.66, 0.055);
    cairo_restore(cr);
}

void Mail(cairo_t* cr) {
    RoundedRectPath(cr, 0.13, 0.25, 0.74, 0.5, 0.08);
    cairo_fill(cr);
    BeginCut(cr);
    // The envelope's flap is an erased line, drawn after the solid body.
    Polyline(cr, {{0.21, 0.35}, {0.5, 0.56}, {0.79, 0.35}}, 0.065);
    EndCut(cr);
}

void Help(cairo_t* cr) {
    cairo_new_path(cr);
    // The hook sweeps 210 degrees clockwise over the top, from 190 to 400, which is the same
    // direction as 40. The curve carries on from the arc's end into the short stem.
    cairo_arc(cr, 0.5, 0.355, 0.16, Rad(190), Rad(400));
    cairo_curve_to(cr, 0.56, 0.53, 0.5, 0.53, 0.5, 0.6);
    cairo_line_to(cr, 0.5, 0.62);
    StrokeRound(cr, 0.12);
    CirclePath(cr, 0.5, 0.79, 0.075);
    cairo_fill(cr);
}

void Rate(cairo_t* cr) {
    StarPath(cr, 0.5, 0.5, 0.42, 0.1);
    cairo_fill(cr);
}

void Home(cairo_t* cr) {
    RoundedPolygonPath(
        cr, {{0.5, 0.15}, {0.87, 0.48}, {0.77, 0.48}, {0.77, 0.85}, {0.23, 0.85}, {0.23, 0.48}, {0.13, 0.48}},
        0.05);
    cairo_fill(cr);
    BeginCut(cr);
    // The door reaches 0.9, past the floor at 0.85. Its rounded lower corners fall below the
    // house, so the opening meets the floor with straight sides.
    RoundedRectPath(cr, 0.425, 0.6, 0.15, 0.3, 0.05);
    cairo_fill(cr);
    EndCut(cr);
}

void Grid(cairo_t* cr) {
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            RoundedRectPath(cr, 0.16 + col * 0.24, 0.16 + row * 0.24, 0.2, 0.2, 0.05);
    cairo_fill(cr);
}

void Restart(cairo_t* cr) {
    constexpr double cx = 0.5, cy = 0.53, r = 0.27;
    double end = Rad(245);
    cairo_new_path(cr);
    // The full turn added to the end makes the arc run clockwise from 300 to 605 degrees, a sweep
    // of 305 that leaves a 55-degree opening near the top.
    cairo_arc(cr, cx, cy, r, Rad(300), end + 2 * kPi);
    StrokeRound(cr, 0.11);
    Point at{cx + r * std::cos(end), cy + r * std::sin(end)};
    // The tangent at the arc's end, in the clockwise direction of travel; `side` is the radius
    // direction at right angles to it. The arrowhead built from them turns with `end` if that
    // angle changes. Its base lies 0.02 behind the arc's end so that the two overlap.
    Point ahead{-std::sin(end), std::cos(end)};
    Point side{std::cos(end), std::sin(end)};
    RoundedPolygonPath(cr,
                       {{at.x + ahead.x * 0.17, at.y + ahead.y * 0.17},
                        {at.x + side.x * 0.13 - ahead.x * 0.02, at.y + side.y * 0.13 - ahead.y * 0.02},
                        {at.x - side.x * 0.13 - ahead.x * 0.02, at.y - side.y * 0.13 - ahead.y * 0.02}},
                       0.025);
    cairo_fill(cr);
}

void TabPlay(cairo_t* cr) {
    RoundedRectPath(cr, 0.13, 0.21, 0.74, 0.58, 0.08);
    cairo_fill(cr);
    BeginCut(cr);
    RoundedRectPath(cr, 0.2, 0.28, 0.6, 0.44, 0.035);
    cairo_fill(cr);
    EndCut(cr);
    // Inked after EndCut because it sits inside the erased window. The hills' base at 0.72 is the
    // window's lower edge, so they join the frame.
    PolygonPath(cr, {{0.2, 0.72}, {0.39, 0.47}, {0.51, 0.61}, {0.6, 0.52}, {0.8, 0.72}});
    cairo_fill(cr);
    CirclePath(cr, 0.67, 0.4, 0.06);
    cairo_fill(cr);
}

void Time(cairo_t* cr) {
    CirclePath(cr, 0.5, 0.5, 0.33);
    StrokeRound(cr, 0.09);
    Polyline(cr, {{0.5, 0.31}, {0.5, 0.5}, {0.63, 0.59}}, 0.085);
}

void TabContinue(cairo_t* cr) { Time(cr); }

void Heart(cairo_t* cr) {
    HeartPath(cr, 0.5, 0.52, 0.72);
    cairo_fill(cr);
}

void TabFinished(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0.29, 0.19);
    cairo_line_to(cr, 0.71, 0.19);
    cairo_curve_to(cr, 0.71, 0.47, 0.62, 0.58, 0.5, 0.58);
    cairo_curve_to(cr, 0.38, 0.58, 0.29, 0.47, 0.29, 0.19);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        double cx = 0.5 + side * 0.215;
        // The left handle runs backwards to mirror the right one. A plain arc from -105 to -255
        // would be taken on to 105 degrees and sweep 210 degrees through the right side instead of
        // 150 through the left.
        if (side < 0)
            cairo_arc_negative(cr, cx, 0.32, 0.09, Rad(-105), Rad(-255));
        else
            cairo_arc(cr, cx, 0.32, 0.09, Rad(-75), Rad(75));
        StrokeRound(cr, 0.06);
    }
    RoundedRectPath(cr, 0.45, 0.55, 0.1, 0.16, 0.02);
    RoundedRectPath(cr, 0.31, 0.7, 0.38, 0.11, 0.04);
    cairo_fill(cr);
}

void Like(cairo_t* cr) {
    // The cuff ends at 0.28 and the hand starts at 0.34, so a gap separates them without a cut.
    RoundedRectPath(cr, 0.13, 0.45, 0.15, 0.39, 0.04);
    cairo_fill(cr);
    RoundedPolygonPath(cr,
                       {{0.34, 0.84},
                        {0.34, 0.46},
                        {0.47, 0.31},
                        {0.51, 0.15},
                        {0.6, 0.15},
                        {0.65, 0.27},
                        {0.61, 0.41},
                        {0.81, 0.41},
                        {0.87, 0.49},
                        {0.79, 0.84}},
                       0.055);
    cairo_fill(cr);
}

void Share(cairo_t* cr) {
    Line(cr, 0.69, 0.27, 0.31, 0.5, 0.07);
    Line(cr, 0.31, 0.5, 0.69, 0.73, 0.07);
    // The discs are added together and filled once, after the lines, covering the line ends at the
    // same three points.
    for (Point p : {Point{0.69, 0.27}, Point{0.31, 0.5}, Point{0.69, 0.73}}) CirclePath(cr, p.x, p.y, 0.115);
    cairo_fill(cr);
}

void Send(cairo_t* cr) {
    RoundedPolygonPath(cr, {{0.13, 0.47}, {0.87, 0.16}, {0.63, 0.85}, {0.48, 0.58}}, 0.035);
    cairo_fill(cr);
    BeginCut(cr);
    // The erased fold runs from near the nose to the inner notch at (0.48, 0.58), splitting the
    // plane into two wings.
    Line(cr, 0.86, 0.17, 0.48, 0.58, 0.05);
    EndCut(cr);
}

void Delete(cairo_t* cr) {
    RoundedRectPath(cr, 0.2, 0.22, 0.6, 0.09, 0.035);
    RoundedRectPath(cr, 0.41, 0.14, 0.18, 0.12, 0.04);
    cairo_fill(cr);
    RoundedPolygonPath(cr, {{0.26, 0.36}, {0.74, 0.36}, {0.7, 0.86}, {0.3, 0.86}}, 0.05);
    cairo_fill(cr);
    BeginCut(cr);
    // Two slots erased from the bin's body. The lid above it is kept apart by a gap of 0.05, from
    // 0.31 to 0.36.
    Line(cr, 0.42, 0.47, 0.42, 0.75, 0.05);
    Line(cr, 0.58, 0.47, 0.58, 0.75, 0.05);
    EndCut(cr);
}

void Save(cairo_t* cr) {
    Line(cr, 0.5, 0.15, 0.5, 0.57, 0.12);
    Polyline(cr, {{0.31, 0.41}, {0.5, 0.6}, {0.69, 0.41}}, 0.12);
    // The tray is an open line with three sides, so the arrow can point down into it.
    Polyline(cr, {{0.17, 0.62}, {0.17, 0.83}, {0.83, 0.83}, {0.83, 0.62}}, 0.1);
}

void Edit(cairo_t* cr) {
    cairo_save(cr);
    // The pencil is laid out flat around the origin and then turned 45 degrees counter-clockwise,
    // which takes its tip from (0.38, 0) to about (0.77, 0.23), the upper right. The cut is made
    // before the restore so that it lies across the turned barrel.
    cairo_translate(cr, 0.5, 0.5);
    cairo_rotate(cr, Rad(-45));
    RoundedRectPath(cr, -0.34, -0.1, 0.5, 0.2, 0.05);
    cairo_fill(cr);
    RoundedPolygonPath(cr, {{0.2, -0.1}, {0.38, 0}, {0.2, 0.1}}, 0.02);
    cairo_fill(cr);
    BeginCut(cr);
    Line(cr, -0.2, -0.12, -0.2, 0.12, 0.045);
    EndCut(cr);
    cairo_restore(cr);
}

}  // namespace

const std::vector<NamedGlyph>& AllGlyphs() {
    // Built on the first call and kept until the program ends, so the returned reference and its
    // entries stay valid. A name is also the sprite's name after "icon_" and the key for
    // FindGlyph, so renaming "check" or "like" affects the gameplay sprites too.
    static const std::vector<NamedGlyph> glyphs = {
        {"play", Play},
        {"settings", Settings},
        {"back", Back},
        {"next", Next},
        {"chevron_left", ChevronLeft},
        {"chevron_right", ChevronRight},
        {"pause", Pause},
        {"zoom_in", ZoomIn},
        {"zoom_out", ZoomOut},
        {"hint", Hint},
        {"video", Video},
        {"sign_in", SignIn},
        {"lock", Lock},
        {"unlock", Unlock},
        {"check", Check},
        {"close", Close},
        {"sound", Sound},
        {"sound_off", SoundOff},
        {"music", Music},
        {"music_off", MusicOff},
        {"vibration", Vibration},
        {"vibration_off", VibrationOff},
        {"language", Language},
        {"mail", Mail},
        {"help", Help},
        {"rate", Rate},
        {"home", Home},
        {"grid", Grid},
        {"restart", Restart},
        {"tab_play", TabPlay},
        {"tab_continue", TabContinue},
        {"tab_finished", TabFinished},
        {"heart", Heart},
        {"time", Time},
        {"like", Like},
        {"share", Share},
        {"send", Send},
        {"delete", Delete},
        {"save", Save},
        {"edit", Edit},
    };
    return glyphs;
}

// Compares names exactly, in table order, and returns the first match. An unknown name gives null,
// which the caller has to rule out before drawing.
Glyph FindGlyph(std::string_view name) {
    for (const NamedGlyph& glyph : AllGlyphs())
        if (glyph.name == name) return glyph.draw;
    return nullptr;
}

}  // namespace artgen
