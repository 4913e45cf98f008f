// The art's shared look: shadows, raised faces, cards and glyph compositing.
#include "tools/artgen/Styles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/artgen/Shapes.h"

namespace artgen {

namespace {

// Paints the building blocks of the art straight onto a caller's cairo context. Shadows take a
// detour: the shape is drawn on an alpha mask as large as the target, the mask is copied to
// floats, blurred, copied back and used to stamp a colour. Raised faces and cards are layered
// fills, edge first and face over it, so the order of the calls is what makes the depth. The
// functions keep no state between calls, but they do replace the context's source and consume its
// current path.
constexpr double kPi = 3.14159265358979323846;

// One pass of a running-sum box blur along rows (stride 1) or columns (stride = width).
void BoxBlurLine(std::vector<float>& data, int start, int count, int step, int radius,
                 std::vector<float>& scratch) {
    scratch.resize(count);
    double sum = 0;
    int window = 2 * radius + 1;
    auto at = [&](int i) { return data[start + std::clamp(i, 0, count - 1) * step]; };
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < count; ++i) {
        scratch[i] = static_cast<float>(sum / window);
        sum += at(i + radius + 1) - at(i - radius);
    }
    // Written back only after the whole line is done, because the running sum still subtracts
    // original samples behind the current one.
    for (int i = 0; i < count; ++i) data[start + i * step] = scratch[i];
}

// Three box passes approximate a gaussian of the given radius.
void BlurPlane(std::vector<float>& plane, int width, int height, double blur) {
    // Blur 10 gives radius 5. The floor of 1 means that even a blur of 0 softens the edge
    // slightly.
    int radius = std::max(1, static_cast<int>(std::lround(blur / 2)));
    std::vector<float> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) BoxBlurLine(plane, y * width, width, 1, radius, scratch);
        for (int x = 0; x < width; ++x) BoxBlurLine(plane, x, height, width, radius, scratch);
    }
}

}  // namespace

void SetSource(cairo_t* cr, Rgba colour) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, gradient);
    // The context holds its own reference to the gradient, so dropping ours here does not free it
    // too early.
    cairo_pattern_destroy(gradient);
}

void PaintShadow(cairo_t* cr, const PathBuilder& shape, double dx, double dy, double blur, Rgba colour) {
    PaintShadowOf(
        cr,
        [&](cairo_t* mc) {
            shape(mc);
            cairo_fill(mc);
        },
        dx, dy, blur, colour);
}

void PaintShadowOf(cairo_t* cr, const std::function<void(cairo_t*)>& paint, double dx, double dy, double blur,
                   Rgba colour) {
    cairo_surface_t* target = cairo_get_target(cr);
    int width = cairo_image_surface_get_width(target);
    int height = cairo_image_surface_get_height(target);
    // Cairo reports a size of 0 for a target that is no image surface, so such a target gets no
    // shadow.
    if (width <= 0 || height <= 0) return;

    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* mc = cairo_create(mask);
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cr, &userToDevice);
    // Cairo applies the later transform to points first: they go through the caller's matrix and
    // are then shifted, which keeps dx and dy in device pixels under any scale or rotation.
    cairo_translate(mc, dx, dy);
    cairo_transform(mc, &userToDevice);
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    paint(mc);
    cairo_destroy(mc);
    cairo_surface_flush(mask);

    unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    // Floats keep the fractions through all the blur passes; rounding to bytes happens once, at
    // the end. The plane is tightly packed, while mask rows are `stride` bytes apart.
    std::vector<float> plane(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) plane[y * width + x] = data[y * stride + x];
    BlurPlane(plane, width, height, blur);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            data[y * stride + x] =
                static_cast<unsigned char>(std::clamp(std::lround(plane[y * width + x]), 0L, 255L));
    // Cairo must be told that the pixels were changed behind its back before it uses the mask
    // again.
    cairo_surface_mark_dirty(mask);

    cairo_save(cr);
    // The mask is already in device pixels, so the caller's matrix must not be applied a second
    // time.
    cairo_identity_matrix(cr);
    SetSource(cr, colour);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

void DrawRaisedRect(cairo_t* cr, double x, double y, double w, double h, double radius, const Swatch& swatch,
                    double edgeDepth) {
    // Edge and face are the same size, one shifted down. With h 100 and edgeDepth 8, the face
    // covers 0 to 92 and the edge shows from 92 to 100.
    double faceH = h - edgeDepth;
    RoundedRectPath(cr, x, y + edgeDepth, w, faceH, radius);
    SetSource(cr, swatch.edge);
    cairo_fill(cr);

    RoundedRectPath(cr, x, y, w, faceH, radius);
    SetVerticalGradient(cr, y, y + faceH, swatch.top, swatch.bottom);
    cairo_fill(cr);

    // Gloss on the upper part of the face, inset so that the rim stays crisp.
    double inset = std::max(3.0, std::min(w, faceH) * 0.06);
    double glossH = faceH * 0.46;
    // The corner radius shrinks with the inset to stay parallel to the rim, and stops at 0 for
    // nearly square corners.
    RoundedRectPath(cr, x + inset, y + inset * 0.8, w - 2 * inset, glossH, std::max(0.0, radius - inset));
    SetVerticalGradient(cr, y, y + glossH + inset, Hex(0xFFFFFF, 0.38), Hex(0xFFFFFF, 0.06));
    cairo_fill(cr);
}

void DrawRaisedCircle(cairo_t* cr, double cx, double cy, double radius, const Swatch& swatch,
                      double edgeDepth) {
    CirclePath(cr, cx, cy + edgeDepth, radius);
    SetSource(cr, swatch.edge);
    cairo_fill(cr);

    CirclePath(cr, cx, cy, radius);
    SetVerticalGradient(cr, cy - radius, cy + radius, swatch.top, swatch.bottom);
    cairo_fill(cr);

    // Cairo stores path points already transformed, so the ellipse survives the restore and the
    // gradient below can use unscaled coordinates. For radius 100 it spans cy - 88 to cy + 4.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - radius * 0.42);
    cairo_scale(cr, radius * 0.74, radius * 0.46);
    CirclePath(cr, 0, 0, 1);
    cairo_restore(cr);
    SetVerticalGradient(cr, cy - radius, cy, Hex(0xFFFFFF, 0.40), Hex(0xFFFFFF, 0.04));
    cairo_fill(cr);
}

void DrawCard(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Two per cent of the height within 4 to 8 pixels: a card 300 high gets 6, one 100 high gets
    // 4.
    double edge = std::clamp(h * 0.02, 4.0, 8.0);
    RoundedRectPath(cr, x, y + edge, w, h - edge, radius);
    SetSource(cr, Hex(0xD5DEEA));
    cairo_fill(cr);
    RoundedRectPath(cr, x, y, w, h - edge, radius);
    SetVerticalGradient(cr, y, y + h, palette::kPanel, palette::kPanelShade);
    cairo_fill(cr);
}

void PaintGlyph(cairo_t* cr, const std::function<void(cairo_t*)>& glyph, double x, double y, double size,
                Rgba colour, bool withShadow) {
    // The glyph is drawn opaque into a group, and the colour's alpha is applied once to the
    // finished group. `size` must not be 0, since a zero scale puts the context into an error
    // state.
    auto layer = [&](double dy, Rgba c) {
        cairo_push_group(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y + dy);
        cairo_scale(cr, size, size);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, 1);
        glyph(cr);
        cairo_restore(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, c.a);
    };
    if (withShadow) layer(std::max(1.0, size * 0.035), Hex(0x000000, 0.22));
    layer(0, colour);
}

void DrawSparkle(cairo_t* cr, double cx, double cy, double size) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, size / 2);
    // The last stop has alpha 0, so the glow ends without a visible rim.
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.96, 0.7, 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 0.82, 0.25, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.75, 0.1, 0);
    cairo_set_source(cr, glow);
    CirclePath(cr, cx, cy, size / 2);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);

    // Four tips joined by curves pulled in towards the centre: a slim, soft-waisted star.
    auto sparkle = [&](double reach, double waist) {
        auto at = [&](double angle, double radius) {
            return Point{cx + std::cos(angle) * radius, cy + std::sin(angle) * radius};
        };
        cairo_new_sub_path(cr);
        Point first = at(-kPi / 2, reach);
        cairo_move_to(cr, first.x, first.y);
        // Each quarter runs from one tip to the next, starting at the top. Both control points lie
        // at the small waist radius, which draws the sides inwards.
        for (int i = 0; i < 4; ++i) {
            double a = -kPi / 2 + i * kPi / 2, next = a + kPi / 2;
            Point c1 = at(a, waist), c2 = at(next, waist), tip = at(next, reach);
            cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, tip.x, tip.y);
        }
        cairo_close_path(cr);
    };
    // The larger amber star goes first and shows as a rim around the pale one: at size 100 the
    // tips reach 44 and 38.
    sparkle(size * 0.44, size * 0.06);
    SetSource(cr, Hex(0xFFB020));
    cairo_fill(cr);
    sparkle(size * 0.38, size * 0.045);
    SetSource(cr, Hex(0xFFFBE8));
    cairo_fill(cr);
}

}  // namespace artgen
