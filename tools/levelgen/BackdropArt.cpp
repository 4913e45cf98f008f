// Backdrop art. Every backdrop spans the picture's width (1080) and runs to its bottom (720) unless it has
// its own extents.
#include "tools/levelgen/BackdropArt.h"

#include <cmath>
#include <vector>

#include "tools/levelgen/ArtKit.h"
#include "tools/levelgen/Rng.h"

namespace levelgen {

namespace {

// Paints one backdrop item per call, back to front, straight onto the painter's cairo context.
// Land shapes share one route: Ridge samples a height line, RidgePath turns it into a closed area,
// the caller shades that area and then scatters marks on it. Random details come from an Rng
// seeded from it.detail, so a given seed repeats its picture and an added or reordered draw
// changes whatever is drawn from that generator afterwards. Painting uses up the current path,
// which is why an area needed twice is built twice. Shapes run past the picture's edges so that
// their side and bottom borders stay out of view.
constexpr double kW = 1080;
constexpr double kH = 720;

// A rolling ridge: the sum of a few sines with phases from the item's detail seed.
std::vector<double> Ridge(uint32_t detail, double base, double amplitude, double step, double smooth) {
    Rng r(detail);
    // Dividing by smooth lowers the frequencies, so a larger value gives fewer, wider waves: with
    // 1.6 the main sine makes 0.75 to 1.5 turns across the picture. It must not be zero.
    const double f1 = r.Range(1.2, 2.4) / smooth, f2 = r.Range(3.0, 5.5) / smooth,
                 f3 = r.Range(7, 11) / smooth;
    const double p1 = r.Range(0, 6.28), p2 = r.Range(0, 6.28), p3 = r.Range(0, 6.28);
    std::vector<double> ys;
    // Samples start at -20 and stop by 1100. A step of 6 gives 187 points and a step of 8 gives
    // 141, and callers turn an index back into x with -20 + i * step.
    for (double x = -20; x <= kW + 20; x += step) {
        const double t = x / kW * 2 * M_PI;
        // The weights add up to 1, so with the 0.6 offset the bracket stays between -0.4 and 1.6.
        // A base of 500 and an amplitude of 50 therefore give heights from 420 down to 520: the
        // line rises well above base but dips only a little below it.
        ys.push_back(base - amplitude * (0.55 * std::sin(f1 * t + p1) + 0.3 * std::sin(f2 * t + p2) +
                                         0.15 * std::sin(f3 * t + p3) + 0.6));
    }
    return ys;
}

// Joins the samples from left to right and closes the area along bottom. The step must be the one
// given to Ridge, since the x positions are not stored and are counted again from -20.
void RidgePath(Painter& p, const std::vector<double>& ys, double step, double bottom) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -20, bottom);
    double x = -20;
    for (double y : ys) {
        cairo_line_to(cr, x, y);
        x += step;
    }
    cairo_line_to(cr, kW + 20, bottom);
    cairo_close_path(cr);
}

}  // namespace

// The rectangle covers the whole picture while the gradient ends at it.h. Cairo extends a
// gradient's last colour past its end, so with h = 400 the second colour sits at y = 240 and the
// third fills everything below 400.
void DrawSky(Painter& p, const Item& it) {
    p.Rect(0, 0, kW, kH);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, it.h);
    cairo_pattern_add_color_stop_rgb(g, 0, it.main.r, it.main.g, it.main.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, it.second.r, it.second.g, it.second.b);
    cairo_pattern_add_color_stop_rgb(g, 1, it.third.r, it.third.g, it.third.b);
    cairo_set_source(p.cr(), g);
    cairo_fill(p.cr());
    // The context holds its own reference to the source, so this only gives up the one taken at
    // creation.
    cairo_pattern_destroy(g);
}

void DrawStars(Painter& p, const Item& it) {
    Rng r(it.detail);
    for (int i = 0; i < 170; ++i) {
        const double x = r.Range(0, kW), y = r.Range(0, it.h);
        // About one star in ten is drawn from the larger size range. The Chance call comes before
        // the radius, and both take from the same sequence as the positions.
        const double rad = r.Chance(0.1) ? r.Range(1.8, 2.6) : r.Range(0.7, 1.6);
        p.Circle(x, y, rad);
        p.Flat(it.main, r.Range(0.45, 1.0));
    }
    // Nine larger four-pointed stars: the tips lie s away from the centre and the notches between
    // them at 0.22 * s on both axes, which makes the arms thin.
    for (int i = 0; i < 9; ++i) {
        const double x = r.Range(20, kW - 20), y = r.Range(10, it.h * 0.9), s = r.Range(4, 7);
        p.Poly({x, y - s, x + s * 0.22, y - s * 0.22, x + s, y, x + s * 0.22, y + s * 0.22, x, y + s,
                x - s * 0.22, y + s * 0.22, x - s, y, x - s * 0.22, y - s * 0.22});
        p.Flat(it.main, 0.9);
    }
}

// Here it.w is the radius and it.h the opacity at the centre, not a size. Painting without a path
// is fine because the gradient reaches zero opacity at the radius and stays there beyond it.
void DrawGlow(Painter& p, const Item& it) {
    cairo_pattern_t* g = cairo_pattern_create_radial(it.x, it.y, 0, it.x, it.y, it.w);
    cairo_pattern_add_color_stop_rgba(g, 0, it.main.r, it.main.g, it.main.b, it.h);
    cairo_pattern_add_color_stop_rgba(g, 1, it.main.r, it.main.g, it.main.b, 0);
    cairo_set_source(p.cr(), g);
    cairo_paint(p.cr());
    cairo_pattern_destroy(g);
}

void DrawHills(Painter& p, const Item& it) {
    const double step = 6;
    // it.w serves as the smoothing value for the ridge; zero or less falls back to 1, which also
    // keeps Ridge from dividing by zero.
    const std::vector<double> ys = Ridge(it.detail, it.y, it.h, step, it.w > 0 ? it.w : 1);
    RidgePath(p, ys, step, kH + 20);
    p.Shade(it.main, it.y - it.h, kH);
    if (it.variant == 1) {
        // A row of small round trees along the ridge.
        Rng r(it.detail ^ 0x77u);
        // Two samples are left free at each end. The bound is written as i + 2 < size so that the
        // unsigned arithmetic has no subtraction that could wrap.
        for (size_t i = 2; i + 2 < ys.size(); i += static_cast<size_t>(r.Int(3, 8))) {
            const double x = -20 + static_cast<double>(i) * step;
            const double rad = r.Range(7, 12);
            // The centre is placed so that the crown's lowest point lies 2 units below the ridge
            // line; otherwise a tree on a slope would seem to hover.
            p.Circle(x, ys[i] + 2 - rad, rad);
            p.Ball(Darker(it.main, 0.25), x, ys[i] - rad, rad);
        }
    }
}

void DrawMountains(Painter& p, const Item& it) {
    Rng r(it.detail);
    const int peaks = r.Int(4, 7);
    // Peaks are spread from edge to edge, the first and last centred near 0 and 1080. Four peaks
    // give a span of 360. There are at least four, so the divisor cannot be zero.
    const double span = kW / (peaks - 1);
    for (int i = 0; i < peaks; ++i) {
        const double cx = i * span + r.Range(-span * 0.25, span * 0.25);
        const double height = it.h * r.Range(0.6, 1.0);
        // Neighbouring centres are at most 1.5 spans apart after their random shift, and each half
        // width is at least 0.75 of a span, so the feet meet or overlap and no gap opens at the
        // base.
        const double half = span * r.Range(0.75, 1.05);
        const double top = it.y - height;
        const double lean = r.Range(-0.15, 0.15) * half;
        std::vector<double> pts = {cx - half, it.y + 40, cx - half * 0.45, it.y - height * 0.5,
                                   cx + lean, top,       cx + half * 0.5,  it.y - height * 0.45,
                                   cx + half, it.y + 40};
        p.Poly(pts);
        p.ShadeX(it.main, cx - half, cx + half);
        // Snow cap: the top third of the peak, with a jagged lower edge.
        const double capY = top + height * 0.3;
        const double t = 0.3;
        // The cap's lower corners are found along the lines from the summit to the shoulders. The
        // left shoulder is halfway down, so t * 2 = 0.6 is the point on that slope at the cap's
        // height; the factor 0.55 pulls it in to 0.33, which keeps the snow inside the rock.
        const double lx = (cx + lean) + ((cx - half * 0.45) - (cx + lean)) * t * 2 * 0.55;
        const double rx = (cx + lean) + ((cx + half * 0.5) - (cx + lean)) * t * 2 * 0.55;
        p.Poly({cx + lean, top, rx, capY, rx - (rx - lx) * 0.25, capY - 10, cx + lean, capY + 4,
                lx + (rx - lx) * 0.25, capY - 9, lx, capY});
        p.Fill(it.second);
    }
}

void DrawSkyline(Painter& p, const Item& it) {
    Rng r(it.detail);
    double x = -10;
    // A building is at least 40 wide and the step after it at least w - 8, so x moves on by 32 or
    // more and the loop ends. Negative offsets overlap neighbours, positive ones leave a slit of
    // sky.
    while (x < kW) {
        const double w = r.Range(40, 95), h = r.Range(it.h * 0.4, it.h);
        // The body goes 60 units below it.y, so that land drawn later in front can hide its foot.
        p.Rect(x, it.y - h, w, h + 60);
        p.Flat(it.main);
        if (r.Chance(0.3)) {
            p.Rect(x + w * 0.4, it.y - h - 18, 4, 18);
            p.Flat(it.main);
        }
        for (double wy = it.y - h + 10; wy < it.y - 10; wy += 16) {
            // The limit leaves at least 4 units of wall to the right of a 5-wide window. A
            // building 40 wide gets columns at offsets 7 and 20, since 33 is past the limit of 31.
            // Dark windows use up a random draw too.
            for (double wx = x + 7; wx < x + w - 9; wx += 13) {
                if (r.Chance(0.45)) {
                    p.Rect(wx, wy, 5, 7);
                    p.Flat(it.second, 0.8);
                }
            }
        }
        x += w + r.Range(-8, 6);
    }
}

void DrawDunes(Painter& p, const Item& it) {
    const double step = 6;
    const std::vector<double> ys = Ridge(it.detail, it.y, it.h, step, 1.6);
    RidgePath(p, ys, step, kH + 20);
    p.Shade(it.main, it.y - it.h, kH);
    // Wind ripples.
    Rng r(it.detail ^ 0x1234u);
    for (int i = 0; i < 10; ++i) {
        // A ripple is 65 long, nearly 11 steps of 6. Stopping 12 samples before the end keeps its
        // right tip within the sampled ridge: sample 175 lies at x = 1030, so the tip is at 1095.
        const size_t k = static_cast<size_t>(r.Int(3, static_cast<int>(ys.size()) - 12));
        const double x = -20 + static_cast<double>(k) * step, y = ys[k] + r.Range(18, 60);
        cairo_move_to(p.cr(), x, y);
        cairo_curve_to(p.cr(), x + 20, y - 6, x + 45, y - 6, x + 65, y);
        p.Stroke(Darker(it.main, 0.12), 2.0, 0.6);
    }
}

void DrawSea(Painter& p, const Item& it) {
    p.Rect(-10, it.y, kW + 20, kH - it.y + 10);
    p.FlatGradient(it.second, it.main, it.y, kH);
    cairo_move_to(p.cr(), 0, it.y);
    cairo_line_to(p.cr(), kW, it.y);
    p.Stroke(Lighter(it.second, 0.4), 2.0, 0.8);
    Rng r(it.detail);
    for (int i = 0; i < 46; ++i) {
        const double y = r.Range(it.y + 8, kH - 4);
        // Depth runs from 0 at the horizon to 1 at the bottom and makes near waves longer, higher
        // and thicker. With the horizon at 400, a wave at y = 560 has depth 0.5, length 29 and
        // line width 2.25. The horizon must lie above 720, or the division fails.
        const double depthT = (y - it.y) / (kH - it.y);
        const double len = 14 + 30 * depthT;
        const double x = r.Range(-10, kW);
        cairo_move_to(p.cr(), x, y);
        cairo_curve_to(p.cr(), x + len * 0.3, y - 3 - 3 * depthT, x + len * 0.7, y - 3 - 3 * depthT, x + len,
                       y);
        p.Stroke(Lighter(it.second, 0.55), 1.5 + 1.5 * depthT, 0.55);
    }
}

void DrawGround(Painter& p, const Item& it) {
    const double step = 8;
    const std::vector<double> ys = Ridge(it.detail, it.y, it.h, step, 1.3);
    RidgePath(p, ys, step, kH + 20);
    p.Save();
    // The clip keeps the path, so the next call can fill the same area. Marks may start a little
    // above it.y and the ridge may dip below it, so without the clip some would be painted on the
    // sky.
    cairo_clip_preserve(p.cr());
    p.FlatGradient(it.main, it.second, it.y - it.h, kH);
    Rng r(it.detail ^ 0x5151u);
    const Rgb mark = it.variant == 2 ? Hex(0xb9cde6) : Darker(it.main, 0.18);
    for (int i = 0; i < 150; ++i) {
        const double x = r.Range(0, kW), y = r.Range(it.y - it.h * 0.2, kH);
        // Slightly negative for marks above it.y. With y = 500 and h = 60 it starts near -0.05, so
        // the sizes derived from it stay positive.
        const double t = (y - it.y) / (kH - it.y);
        // Variant 1 draws tufts of two blades, 2 long pale curves and 3 dots. Other values leave
        // the ground plain.
        if (it.variant == 1) {
            const double s = 3 + 5 * t;
            cairo_move_to(p.cr(), x - s, y - s * 1.6);
            cairo_line_to(p.cr(), x, y);
            cairo_line_to(p.cr(), x + s * 0.8, y - s * 1.7);
            p.Stroke(mark, 1.2 + t, 0.7);
        } else if (it.variant == 2) {
            cairo_move_to(p.cr(), x, y);
            cairo_curve_to(p.cr(), x + 20, y - 5, x + 50, y - 5, x + 70, y);
            p.Stroke(mark, 2.0 + 2 * t, 0.45);
        } else if (it.variant == 3) {
            p.Circle(x, y, 0.8 + 1.4 * t);
            p.Flat(mark, 0.6);
        }
    }
    p.Restore();
    // The fill used up the first path, so it is built again for the outline. This comes after
    // Restore, as the clip would cut away the outer half of the line; the side and bottom edges
    // fall outside the picture.
    RidgePath(p, ys, step, kH + 20);
    cairo_set_line_width(p.cr(), 2.0);
    cairo_set_source_rgba(p.cr(), 0.17, 0.13, 0.25, 0.35);
    cairo_stroke(p.cr());
}

void DrawFields(Painter& p, const Item& it) {
    Rng r(it.detail);
    const std::vector<Rgb> colours = {Hex(0x9cc55a), Hex(0xd9c35e), Hex(0x7fb04f), Hex(0xc7d46a),
                                      Hex(0xb58f55)};
    const int bands = 4;
    for (int b = 0; b < bands; ++b) {
        // The height is split into equal bands, each 2 units taller than its share so that the
        // next one covers the seam. With h = 120, band 1 runs from 30 to 62 below it.y.
        const double top = it.y + it.h * b / bands;
        double x = -30;
        while (x < kW) {
            const double w = r.Range(160, 320);
            const double skew = r.Range(-30, 30);
            const Rgb c = colours[static_cast<size_t>(r.Int(0, static_cast<int>(colours.size())))];
            const double bottom = it.y + it.h * (b + 1) / bands + 2;
            p.Poly({x + skew, top, x + w + skew, top, x + w, bottom, x, bottom});
            p.Fill(c);
            // Furrows lie 5 units apart in the farthest band and 11 in the nearest, which suggests
            // depth.
            for (double ly = top + 5; ly < bottom - 2; ly += 5 + b * 2) {
                cairo_move_to(p.cr(), x + skew * (ly - top) / (bottom - top) + 6, ly);
                cairo_line_to(p.cr(), x + w + skew * (1 - (ly - top) / (bottom - top)) - 6, ly);
                p.Stroke(Darker(c, 0.1), 1.0, 0.5);
            }
            x += w;
        }
    }
}

void DrawRoad(Painter& p, const Item& it) {
    p.Rect(-10, it.y, kW + 20, it.h);
    p.Shade(it.main, it.y, it.y + it.h);
    p.Rect(-10, it.y, kW + 20, 6);
    p.Flat(it.second);
    // Dashes of 50 with gaps of 40, centred on half the road's height: for h = 100 they fill 47 to
    // 53.
    for (double x = 10; x < kW; x += 90) {
        p.RoundRect(x, it.y + it.h / 2 - 3, 50, 6, 3);
        p.Flat(Hex(0xf4f1e6));
    }
    p.Rect(-10, it.y + it.h - 5, kW + 20, 5);
    p.Flat(Darker(it.second, 0.2));
}

void DrawSidewalk(Painter& p, const Item& it) {
    p.Rect(-10, it.y, kW + 20, it.h);
    p.Shade(it.main, it.y, it.y + it.h);
    for (double x = 0; x < kW; x += 70) {
        cairo_move_to(p.cr(), x, it.y);
        // Joints lean 14 units to the left on their way down, which makes the flat band look like
        // a surface seen at an angle.
        cairo_line_to(p.cr(), x - 14, it.y + it.h);
        p.Stroke(Darker(it.main, 0.15), 1.5, 0.8);
    }
    cairo_move_to(p.cr(), -10, it.y + it.h * 0.5);
    cairo_line_to(p.cr(), kW + 10, it.y + it.h * 0.5);
    p.Stroke(Darker(it.main, 0.12), 1.2, 0.6);
}

void DrawPier(Painter& p, const Item& it) {
    // Posts come first so that the deck covers their top 4 units and no gap shows between them.
    for (double x = it.x + 20; x < it.x + it.w; x += 90) {
        p.Rect(x, it.y + it.h - 4, 14, 46);
        p.ShadeX(Darker(kWood, 0.25), x, x + 14);
    }
    p.Rect(it.x, it.y, it.w, it.h);
    p.Shade(it.main, it.y, it.y + it.h);
    for (double y = it.y + 9; y < it.y + it.h; y += 9) {
        cairo_move_to(p.cr(), it.x, y);
        cairo_line_to(p.cr(), it.x + it.w, y);
        p.Stroke(Darker(it.main, 0.25), 1.2, 0.7);
    }
}

void DrawWall(Painter& p, const Item& it) {
    p.Rect(-10, it.y, kW + 20, it.h);
    p.FlatGradient(Lighter(it.main, 0.08), Darker(it.main, 0.06), it.y, it.y + it.h);
    p.Save();
    // The gradient used up the first rectangle, so it is built again as a clip. Patterns are laid
    // in whole units and may overrun the wall: with h = 150 the fourth row of 40-unit tiles is cut
    // to 30.
    p.Rect(-10, it.y, kW + 20, it.h);
    cairo_clip(p.cr());
    if (it.variant == 0) {
        for (double x = 0; x < kW; x += 60) {
            p.Rect(x, it.y, 26, it.h);
            p.Flat(it.second, 0.35);
        }
    } else if (it.variant == 1) {
        const double s = 40;
        for (double y = it.y; y < it.y + it.h; y += s) {
            for (double x = 0; x < kW; x += s) {
                p.RoundRect(x + 2, y + 2, s - 4, s - 4, 4);
                // Rows are counted from the wall's own top, so the checker starts with the same
                // tile wherever the wall stands.
                p.Flat(((static_cast<int>(x / s) + static_cast<int>((y - it.y) / s)) % 2) ? it.second
                                                                                          : it.main);
            }
        }
    } else {
        Rng r(it.detail);
        for (double y = it.y + 20; y < it.y + it.h; y += 44) {
            for (double x = (static_cast<int>(y) % 2) * 22.0; x < kW; x += 44) {
                p.Circle(x + r.Range(-2, 2), y, 5);
                p.Flat(it.second, 0.55);
            }
        }
    }
    p.Restore();
}

void DrawFloor(Painter& p, const Item& it) {
    p.Rect(-10, it.y, kW + 20, kH - it.y + 10);
    p.Shade(it.main, it.y, kH);
    p.Save();
    p.Rect(-10, it.y, kW + 20, kH - it.y + 10);
    cairo_clip(p.cr());
    if (it.variant == 0) {
        // Checker tiles in perspective.
        const int rows = 5;
        for (int row = 0; row < rows; ++row) {
            // The exponent makes rows deeper towards the viewer: the first takes about 12% of the
            // floor's height and the last about 25%.
            const double y0 = it.y + (kH - it.y) * std::pow(static_cast<double>(row) / rows, 1.3);
            const double y1 = it.y + (kH - it.y) * std::pow(static_cast<double>(row + 1) / rows, 1.3);
            for (int col = -8; col < 16; ++col) {
                // Comparing with zero also works for the negative columns, where an odd sum leaves
                // -1. Skipped tiles show the base shade.
                if ((row + col) % 2 == 0) continue;
                // Tile edges move away from x = 540 as rows come nearer. An edge at 720 in row 0
                // reaches 540 + 180 * 1.15 = 747 at its bottom, where row 1 picks it up with the
                // same factor.
                const double spread0 = 1 + 0.15 * row, spread1 = 1 + 0.15 * (row + 1);
                const double cw = 90;
                p.Poly({540 + (col * cw - 540) * spread0, y0, 540 + ((col + 1) * cw - 540) * spread0, y0,
                        540 + ((col + 1) * cw - 540) * spread1, y1, 540 + (col * cw - 540) * spread1, y1});
                p.Flat(it.second);
            }
        }
    } else {
        // The gap grows with the distance from the back edge, so lines fall at 14, 33.1 and 53.8
        // below it.y.
        for (double y = it.y + 14; y < kH; y += 18 + (y - it.y) * 0.08) {
            cairo_move_to(p.cr(), -10, y);
            cairo_line_to(p.cr(), kW + 10, y);
            p.Stroke(it.second, 1.6, 0.7);
        }
    }
    p.Restore();
    // Drawn after the clip is gone, since the floor's clip would cut off the upper half of this
    // line.
    cairo_move_to(p.cr(), -10, it.y);
    cairo_line_to(p.cr(), kW + 10, it.y);
    p.Stroke(Darker(it.main, 0.3), 3, 0.6);
}

void DrawCounter(Painter& p, const Item& it) {
    // Lower cabinets with doors and knobs under a worktop.
    const double top = it.y + 18;
    p.Rect(it.x, top, it.w, it.h - 18);
    p.Shade(it.main, top, it.y + it.h);
    // Picks the whole number of doors whose width comes nearest to 130 and shares the space
    // evenly: w = 300 gives two doors of 150. The minimum of 1 avoids a division by zero for
    // narrow counters.
    const double doorW = it.w / std::max(1.0, std::round(it.w / 130));
    // The slack of 4 stops rounding errors in the repeated addition from adding a sliver of a door
    // at the right end.
    for (double x = it.x; x + 4 < it.x + it.w; x += doorW) {
        p.RoundRect(x + 8, top + 12, doorW - 16, it.h - 18 - 24, 6);
        p.Shade(Lighter(it.main, 0.08), top + 12, it.y + it.h - 12);
        p.Circle(x + doorW / 2, top + 24, 4.5);
        p.Ball(kMetal, x + doorW / 2, top + 24, 4.5);
    }
    // The worktop is last: it overhangs by 10 on each side and covers the top 2 units of the
    // cabinets.
    p.RoundRect(it.x - 10, it.y, it.w + 20, 20, 4);
    p.Shade(it.second, it.y, it.y + 20);
}

void DrawRays(Painter& p, const Item& it) {
    Rng r(it.detail);
    for (int i = 0; i < 6; ++i) {
        const double x = r.Range(-100, kW);
        const double w = r.Range(40, 90);
        const double lean = r.Range(120, 260);
        // The right edge leans further than the left, so a beam widens downwards: w = 50 and lean
        // = 200 give 90 at the lower end. Here it.h is the depth at which the light has faded out.
        p.Poly({x, -10, x + w, -10, x + w + lean, it.h, x + lean * 0.8, it.h});
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, it.h);
        cairo_pattern_add_color_stop_rgba(g, 0, it.main.r, it.main.g, it.main.b, 0.28);
        cairo_pattern_add_color_stop_rgba(g, 1, it.main.r, it.main.g, it.main.b, 0);
        cairo_set_source(p.cr(), g);
        cairo_fill(p.cr());
        cairo_pattern_destroy(g);
    }
}

void DrawSeaFloor(Painter& p, const Item& it) {
    const double step = 8;
    const std::vector<double> ys = Ridge(it.detail, it.y, it.h, step, 1.0);
    RidgePath(p, ys, step, kH + 20);
    p.Shade(it.main, it.y - it.h, kH);
    Rng r(it.detail ^ 0x3131u);
    // No clip is set here, unlike in DrawGround, so the marks start some way below it.y instead.
    for (int i = 0; i < 70; ++i) {
        const double x = r.Range(0, kW), y = r.Range(it.y + 10, kH);
        p.Circle(x, y, r.Range(1, 2.5));
        p.Flat(Darker(it.main, 0.2), 0.6);
    }
    for (int i = 0; i < 12; ++i) {
        const double x = r.Range(0, kW), y = r.Range(it.y + 20, kH - 10);
        cairo_move_to(p.cr(), x, y);
        cairo_curve_to(p.cr(), x + 15, y - 5, x + 35, y - 5, x + 50, y);
        p.Stroke(Lighter(it.main, 0.25), 2, 0.7);
    }
}

void DrawMoonGround(Painter& p, const Item& it) {
    const double step = 8;
    const std::vector<double> ys = Ridge(it.detail, it.y, it.h, step, 1.1);
    RidgePath(p, ys, step, kH + 20);
    p.Shade(it.main, it.y - it.h, kH);
    Rng r(it.detail ^ 0x4242u);
    for (int i = 0; i < 14; ++i) {
        const double x = r.Range(0, kW), y = r.Range(it.y + 25, kH - 8);
        const double t = (y - it.y) / (kH - it.y);
        // Craters grow towards the viewer. With it.y = 520, one at y = 620 has t = 0.5, so a drawn
        // radius of 20 becomes 22 wide and about 7 high.
        const double rx = r.Range(14, 34) * (0.6 + t), ry = rx * 0.32;
        p.Ellipse(x, y, rx, ry);
        p.Fill(Darker(it.main, 0.18));
        // The darker floor sits lower than the rim's centre but ends at 0.95 * ry, so it stays
        // inside and leaves a wider rim at the top.
        p.Ellipse(x, y + ry * 0.25, rx * 0.8, ry * 0.7);
        p.Flat(Darker(it.main, 0.3));
    }
}

void DrawPath(Painter& p, const Item& it) {
    cairo_t* cr = p.cr();
    const double top = it.y, bx = it.x;
    cairo_move_to(cr, bx - 170, kH + 5);
    // The sides bend separately, so the path widens from 16 units at the top to 340 just below the
    // picture while it winds.
    cairo_curve_to(cr, bx - 120, kH - 120, bx + 60, top + 120, bx - 8, top);
    cairo_line_to(cr, bx + 8, top);
    cairo_curve_to(cr, bx + 110, top + 120, bx + 80, kH - 120, bx + 170, kH + 5);
    cairo_close_path(cr);
    p.Shade(it.main, top, kH);
}

// Takes it.x and it.y as the centre and it.w and it.h as radii. The larger ellipse goes first, so
// only its rim shows as the bank.
void DrawPond(Painter& p, const Item& it) {
    p.Ellipse(it.x, it.y, it.w + 6, it.h + 4);
    p.Flat(Darker(it.second, 0.1));
    p.Ellipse(it.x, it.y, it.w, it.h);
    p.Shade(it.main, it.y - it.h, it.y + it.h);
    p.Ellipse(it.x - it.w * 0.25, it.y - it.h * 0.3, it.w * 0.3, it.h * 0.12);
    p.Flat(kWhite, 0.35);
}

// Stands on it.y and rises by it.h, and every other measure scales with that height: h = 40 gives
// pickets 8.8 wide, 22 apart. The height must be above zero because it is also the loop's step.
void DrawFence(Painter& p, const Item& it) {
    const double height = it.h;
    p.Rect(it.x, it.y - height * 0.75, it.w, height * 0.14);
    p.Rect(it.x, it.y - height * 0.35, it.w, height * 0.14);
    p.Fill(it.main);
    for (double x = it.x + 4; x < it.x + it.w - 6; x += height * 0.55) {
        const double pw = height * 0.22;
        p.Poly({x, it.y, x, it.y - height * 0.85, x + pw / 2, it.y - height, x + pw, it.y - height * 0.85,
                x + pw, it.y});
        p.ShadeX(it.main, x, x + pw);
    }
}

}  // namespace levelgen
