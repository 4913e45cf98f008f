// Rendering a scene with Cairo and measuring its items.
#include "tools/levelgen/Scene.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "tools/levelgen/ItemArt.h"

namespace levelgen {

// Turns a list of items into pixels and measures single items without a picture. Add numbers each
// item and, unless it is backdrop, stores its ink box, so position, layer and scale must be final
// before the call. Render sorts pointers with DrawnBefore and paints back to front; InkBounds runs
// the same DrawItem on a recording surface, which keeps measurement and picture in agreement.
double Zone::ScaleAt(double y) const {
    if (yBottom <= yTop) return scaleTop;
    // With yTop 400, yBottom 600 and y 500, t is 0.5, so scales 0.6 and 1.0 give 0.8. Outside the
    // band the nearer end's scale holds.
    const double t = std::clamp((y - yTop) / (yBottom - yTop), 0.0, 1.0);
    return scaleTop + (scaleBottom - scaleTop) * t;
}

Item& Scene::Add(Item item) {
    item.seq = nextSeq++;
    if (!TraitsOf(item.kind).backdrop && item.layer != Layer::Backdrop)
        objectBounds.push_back(InkBounds(item));
    items.push_back(item);
    return items.back();
}

bool DrawnBefore(const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.seq < b.seq;
}

Image Render(const Scene& scene) {
    std::vector<const Item*> order;
    order.reserve(scene.items.size());
    for (const Item& item : scene.items) order.push_back(&item);
    // std::sort is not stable; the seq numbers given by Add settle ties in layer and depth.
    std::sort(order.begin(), order.end(), [](const Item* a, const Item* b) { return DrawnBefore(*a, *b); });

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureWidth, kPictureHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (const Item* item : order) DrawItem(cr, *item);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    Image image(kPictureWidth, kPictureHeight, 3);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < kPictureHeight; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < kPictureWidth; ++x) {
            uint8_t* px = image.At(x, y);
            // RGB24 pixels are native-endian 32-bit words with red in bits 16 to 23, so shifting
            // works on either byte order.
            px[0] = static_cast<uint8_t>(row[x] >> 16);
            px[1] = static_cast<uint8_t>(row[x] >> 8);
            px[2] = static_cast<uint8_t>(row[x]);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

PixelBox InkBounds(const Item& item) {
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(recording);
    DrawItem(cr, item);
    cairo_destroy(cr);
    double x = 0, y = 0, w = 0, h = 0;
    cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
    cairo_surface_destroy(recording);
    if (w <= 0 || h <= 0) return {};
    // Ink from x 10.3 with width 5.2 gives x0 9 and x1 17.
    return {static_cast<int>(std::floor(x)) - 1, static_cast<int>(std::floor(y)) - 1,
            static_cast<int>(std::ceil(x + w)) + 1, static_cast<int>(std::ceil(y + h)) + 1};
}

}  // namespace levelgen
