/*
 * Picks a pixel size for the text, has it rasterised and emits it as one textured quad placed by
 * the alignment. FitIn measures layouts and remembers its answer under a FitKey; AddDrawCommands
 * turns that size into a TextRequest and rasterises only when the request differs from the cached
 * one. Both caches are mutable because drawing is const.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

// 0 left/lower, 1 centre/middle, 2 right/upper.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
// 0 is the upper row and 2 the lower. MiddleRight is 5, so its row is 5 / 3 = 1 and its column 5 %
// 3 = 2; reordering TextAnchor would break both.
int RowFromTop(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

// A copy draws its own pixels: the cache belongs to the original.
Text::Text(const Text& other)
    : Graphic(other),
      fontSize_(other.fontSize_),
      alignment_(other.alignment_),
      fontStyle_(other.fontStyle_),
      wrap_(other.wrap_),
      bestFit_(other.bestFit_),
      minFontSize_(other.minFontSize_),
      text_(other.text_) {}

Text::FitKey Text::KeyFor(float ppu) const {
    const RectTransform* rt = rectTransform();
    Rect area = rt ? rt->rect() : Rect{};
    return {text_,
            fontSize_,
            minFontSize_,
            bestFit_,
            fontStyle_ == FontStyle::Bold,
            wrap_,
            static_cast<int>(std::floor(area.width * ppu)),
            static_cast<int>(std::floor(area.height * ppu))};
}

TextRequest Text::RequestAt(int pixelSize, int boxWidth) const {
    TextRequest request;
    request.text = text_;
    request.pixelSize = pixelSize;
    request.bold = fontStyle_ == FontStyle::Bold;
    // 0 stands for no wrapping here, so a box without width asks for 1 pixel instead of turning
    // wrapping off.
    request.wrapWidth = wrap_ ? std::max(1, boxWidth) : 0;
    int column = Column(alignment_);
    request.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    return request;
}

TextFit Text::FitIn(TextRasterizer& rasterizer, float ppu) const {
    if (ppu <= 0) return {};
    FitKey key = KeyFor(ppu);
    // Measured sizes are at least 1, so a pixelSize of 0 means nothing has been fitted yet.
    if (fit_.pixelSize > 0 && key == fitKey_) return fit_;
    auto measure = [&](int pixelSize) {
        TextLayout layout = rasterizer.Layout(RequestAt(pixelSize, key.boxWidth));
        bool fits = !layout.splitRun && layout.width <= key.boxWidth && layout.height <= key.boxHeight;
        return TextFit{pixelSize, {layout.width / ppu, layout.height / ppu}, fits || text_.empty()};
    };
    const int largest = std::max(1, static_cast<int>(std::lround(fontSize_ * ppu)));
    TextFit fit = measure(largest);
    if (bestFit_ && !fit.fits) {
        // The largest size that fits, by bisection: a smaller size never needs more room.
        int low = std::max(1, static_cast<int>(std::lround(std::min(minFontSize_, fontSize_) * ppu)));
        int high = largest - 1;
        // The least size is tried first. If even that is too big, the loop is skipped and the
        // result keeps this size with fits false.
        fit = measure(low);
        while (fit.fits && low < high) {
            // Rounding up keeps middle above low, so low = middle moves on and the loop ends. With
            // low 20 and high 39 it tries 30, then goes on with 30 to 39 or 20 to 29.
            int middle = (low + high + 1) / 2;
            TextFit tried = measure(middle);
            if (tried.fits) {
                fit = tried;
                low = middle;
            } else {
                high = middle - 1;
            }
        }
    }
    fitKey_ = std::move(key);
    fit_ = fit;
    return fit;
}

void Text::AddDrawCommands(UiDrawList& list) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    Rect area = rt->rect();
    float ppu = list.pixelsPerUnit();
    TextFit fit = FitIn(list.text(), ppu);
    // The box width is floored as in KeyFor, so the text is wrapped as it was measured.
    TextRequest request = RequestAt(fit.pixelSize, static_cast<int>(std::floor(area.width * ppu)));
    int column = Column(alignment_);
    if (!cached_ || !(request == cachedRequest_)) {
        cached_ = list.text().Rasterize(request);
        cachedRequest_ = request;
    }
    if (!cached_) return;
    float w = cached_->width() / ppu;
    float h = cached_->height() / ppu;
    renderedSize_ = {w, h};
    float x = column == 0 ? area.x : column == 1 ? area.x + (area.width - w) / 2 : area.xMax() - w;
    int row = RowFromTop(alignment_);
    // y grows upwards, so area.y is the bottom edge. For an area from -50 to 50 and h = 20, upper
    // gives 30, middle -10 and lower -50.
    float y = row == 0 ? area.yMax() - h : row == 1 ? area.y + (area.height - h) / 2 : area.y;
    list.AddTexture(cached_, 0, 0, static_cast<float>(cached_->width()),
                    static_cast<float>(cached_->height()), {x, y, w, h}, drawnColor());
}

}  // namespace engine
