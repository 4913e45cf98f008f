// The contact sheet: sprites in rows with their names, then the 9-slice sprites stretched.
#include "tools/artgen/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/SpriteRenderer.h"

namespace artgen {

namespace {

// Lays out a review picture of the rendered sprites and also provides the 9-slice drawing it uses.
// Every sprite becomes a Placement at its own size, and those with a border add two stretched ones
// to a second list. Both lists are laid out before anything is drawn, because the sheet's height
// comes from the layout. Placements only borrow the caller's sprites and surfaces, which must
// outlive the call.
constexpr double kSheetWidth = 2400;
constexpr double kPad = 28;
constexpr double kLabelHeight = 26;
constexpr double kMaxBox = 320;

// One box on the sheet: the sprite drawn at a native size (its own, or a stretched one for the
// 9-slice check), shown scaled down to w x h when that is too large.
struct Placement {
    const RenderedSprite* item;
    double nativeW, nativeH;
    bool sliced;
    double x = 0, y = 0, w = 0, h = 0;
};

// The scale is capped at 1, so small sprites are never enlarged. A 1080 x 1920 sprite in a 320 x
// 448 box is limited by its height and shown at 252 x 448. The position stays 0 until LayOut sets
// it.
Placement Fit(const RenderedSprite* item, double nativeW, double nativeH, bool sliced, double maxW,
              double maxH) {
    double scale = std::min({1.0, maxW / nativeW, maxH / nativeH});
    return {item, nativeW, nativeH, sliced, 0, 0, nativeW * scale, nativeH * scale};
}

// Lays the boxes out in rows; returns the sheet height.
double LayOut(std::vector<Placement>& boxes, double top) {
    double x = kPad, y = top, rowHeight = 0;
    for (Placement& box : boxes) {
        // The second test keeps a box too wide for the sheet from wrapping when it is already
        // first in its row, which would only add an empty row.
        if (x + box.w > kSheetWidth - kPad && x > kPad) {
            x = kPad;
            y += rowHeight + kLabelHeight + kPad;
            rowHeight = 0;
        }
        box.x = x;
        box.y = y;
        // A narrow sprite still takes 120 across, to leave room for its label.
        x += std::max(box.w, 120.0) + kPad;
        rowHeight = std::max(rowHeight, box.h);
    }
    return y + rowHeight + kLabelHeight + kPad;
}

// The sprite must have a border. One copy is wide and low, the other narrow and tall, and neither
// gets smaller than its borders plus 2 pixels, so a centre is always left. For 480 x 120 with
// borders of 36 the minimum is 74 x 74 and the copies are 816 x 102 and 360 x 192.
void AddStretched(std::vector<Placement>& boxes, const RenderedSprite& item) {
    const Sprite& s = *item.sprite;
    const NineSlice& b = *s.border;
    double minW = b.left + b.right + 2, minH = b.top + b.bottom + 2;
    double sizes[2][2] = {
        {std::round(std::max(minW, s.width * 1.7)), std::round(std::max(minH, s.height * 0.85))},
        {std::round(std::max(minW, s.width * 0.75)), std::round(std::max(minH, s.height * 1.6))}};
    for (auto& size : sizes) boxes.push_back(Fit(&item, size[0], size[1], true, 700, 520));
}

void DrawLabel(cairo_t* cr, const std::string& text, double x, double y) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 15);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.92);
    cairo_move_to(cr, x, y + 18);
    cairo_show_text(cr, text.c_str());
}

void DrawPlacement(cairo_t* cr, const Placement& box) {
    const Sprite& s = *box.item->sprite;
    cairo_save(cr);
    cairo_translate(cr, box.x, box.y);
    // The scale must be set before the source, since cairo fixes a source to the coordinates in
    // force when it is set.
    cairo_scale(cr, box.w / box.nativeW, box.h / box.nativeH);
    if (box.sliced) {
        // Stretched at whole pixels first, as the game draws it, so the sheet shows no seams of its own.
        SurfacePtr stretched(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(box.nativeW),
                                                        static_cast<int>(box.nativeH)));
        cairo_t* sc = cairo_create(stretched.get());
        DrawNineSlice(sc, box.item->surface, *s.border, 0, 0, std::floor(box.nativeW),
                      std::floor(box.nativeH));
        cairo_destroy(sc);
        cairo_set_source_surface(cr, stretched.get(), 0, 0);
        cairo_paint(cr);
    } else {
        cairo_set_source_surface(cr, box.item->surface, 0, 0);
        cairo_paint(cr);
    }
    cairo_restore(cr);
    std::string label = s.name;
    if (box.sliced) label += " (9-slice)";
    // Drawn after the restore, so the text keeps its size however far the sprite was scaled down.
    DrawLabel(cr, label, box.x, box.y + box.h + 2);
}

}  // namespace

// Cuts source and target at the same border distances into three by three cells and maps each cell
// onto its partner. Corners keep their scale, edges stretch along one axis and the centre along
// both: a 480 wide sprite with side borders of 36, drawn 816 wide, stretches its middle from 408
// to 744.
void DrawNineSlice(cairo_t* cr, cairo_surface_t* surface, const NineSlice& border, double x, double y,
                   double w, double h) {
    double sw = cairo_image_surface_get_width(surface), sh = cairo_image_surface_get_height(surface);
    double xs[4] = {0, double(border.left), sw - border.right, sw};
    double ys[4] = {0, double(border.top), sh - border.bottom, sh};
    double xd[4] = {x, x + border.left, x + w - border.right, x + w};
    double yd[4] = {y, y + border.top, y + h - border.bottom, y + h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            double srcW = xs[col + 1] - xs[col], srcH = ys[row + 1] - ys[row];
            double dstW = xd[col + 1] - xd[col], dstH = yd[row + 1] - yd[row];
            // Skips cells emptied by a zero border or a box smaller than its borders, which also
            // keeps zero out of the divisions below.
            if (srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0) continue;
            cairo_save(cr);
            cairo_rectangle(cr, xd[col], yd[row], dstW, dstH);
            // Painting covers the whole surface, so the clip is what limits it to this cell.
            cairo_clip(cr);
            cairo_translate(cr, xd[col], yd[row]);
            cairo_scale(cr, dstW / srcW, dstH / srcH);
            cairo_set_source_surface(cr, surface, -xs[col], -ys[row]);
            // Repeats the surface's edge pixels, so that smoothing at its outer edge does not
            // blend in transparency.
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
}

bool WriteContactSheet(const std::filesystem::path& path, const std::vector<RenderedSprite>& sprites) {
    std::vector<Placement> plain, stretched;
    for (const RenderedSprite& item : sprites) {
        const Sprite& s = *item.sprite;
        plain.push_back(Fit(&item, s.width, s.height, false, kMaxBox, kMaxBox * 1.4));
        if (s.border) AddStretched(stretched, item);
    }
    double middle = LayOut(plain, kPad);
    // With no stretched sprites this still returns a valid height, with just an empty strip at the
    // bottom.
    double height = LayOut(stretched, middle + kPad);

    SurfacePtr sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kSheetWidth),
                                                static_cast<int>(height)));
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, middle, kSheetWidth, 4);
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    cairo_fill(cr);
    for (const Placement& box : plain) DrawPlacement(cr, box);
    for (const Placement& box : stretched) DrawPlacement(cr, box);
    cairo_destroy(cr);
    return WritePng(sheet.get(), path);
}

}  // namespace artgen
