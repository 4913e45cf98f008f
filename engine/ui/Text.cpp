#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

// 0 left/lower, 1 centre/middle, 2 right/upper.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int RowFromTop(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

// A copy draws its own pixels: the cache belongs to the original.
Text::Text(const Text& other)
    : Graphic(other),
      fontSize(other.fontSize),
      alignment(other.alignment),
      fontStyle(other.fontStyle),
      wrap(other.wrap),
      text_(other.text_) {}

void Text::AddDrawCommands(UiDrawList& list) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    Rect area = rt->rect();
    float ppu = list.pixelsPerUnit();
    TextRequest request;
    request.text = text_;
    request.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * ppu)));
    request.bold = fontStyle == FontStyle::Bold;
    request.wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(area.width * ppu))) : 0;
    int column = Column(alignment);
    request.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    if (!cached_ || !(request == cachedRequest_)) {
        cached_ = list.text().Rasterize(request);
        cachedRequest_ = request;
    }
    if (!cached_) return;
    float w = cached_->width() / ppu;
    float h = cached_->height() / ppu;
    renderedSize_ = {w, h};
    float x = column == 0 ? area.x : column == 1 ? area.x + (area.width - w) / 2 : area.xMax() - w;
    int row = RowFromTop(alignment);
    float y = row == 0 ? area.yMax() - h : row == 1 ? area.y + (area.height - h) / 2 : area.y;
    list.AddTexture(cached_, 0, 0, static_cast<float>(cached_->width()),
                    static_cast<float>(cached_->height()), {x, y, w, h}, drawnColor());
}

}  // namespace engine
