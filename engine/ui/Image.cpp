/*
 * Turns the sprite and the drawn colour into quads on the draw list. AddDrawCommands gets the area
 * from DrawnRect, then adds a plain rectangle when there is no texture, one quad for a simple
 * image or a sliced one without borders, and up to nine through AddSliced otherwise.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

Rect Image::DrawnRect() const {
    const RectTransform* rt = rectTransform();
    Rect area = rt ? rt->rect() : Rect{};
    if (!preserveAspect_ || !sprite_ || sprite_->width <= 0 || sprite_->height <= 0 || type_ == Type::Sliced)
        return area;
    float spriteAspect = sprite_->width / sprite_->height;
    // The tighter side decides and the picture is centred along the other: a 200 by 100 sprite in
    // a 300 by 300 area becomes 300 by 150, moved up by 75.
    if (area.width / area.height > spriteAspect) {
        float w = area.height * spriteAspect;
        return {area.x + (area.width - w) / 2, area.y, w, area.height};
    }
    float h = area.width / spriteAspect;
    return {area.x, area.y + (area.height - h) / 2, area.width, h};
}

void Image::AddDrawCommands(UiDrawList& list) const {
    Rect area = DrawnRect();
    Color color = drawnColor();
    if (!sprite_ || !sprite_->texture) {
        list.AddRect(area, color);
        return;
    }
    switch (type_) {
        case Type::Simple:
            list.AddTexture(sprite_->texture, sprite_->x, sprite_->y, sprite_->width, sprite_->height, area,
                            color);
            return;
        case Type::Sliced:
            if (sprite_->border.empty()) {
                list.AddTexture(sprite_->texture, sprite_->x, sprite_->y, sprite_->width, sprite_->height,
                                area, color);
            } else {
                AddSliced(list, area, color);
            }
            return;
    }
}

void Image::AddSliced(UiDrawList& list, const Rect& area, Color color) const {
    const Sprite& s = *sprite_;
    const SpriteBorder& b = s.border;
    // Borders shrink together when the rectangle is smaller than they are.
    float fitX = b.left + b.right > area.width ? area.width / (b.left + b.right) : 1.0f;
    // Borders of 30 and 30 in a height of 40 scale by 2/3 to 20 each, which leaves the middle row
    // no height.
    float fitY = b.bottom + b.top > area.height ? area.height / (b.bottom + b.top) : 1.0f;
    // Columns and rows in local units (left to right, bottom to top) and in sprite pixels (left to
    // right, top to bottom).
    const float xs[4] = {area.x, area.x + b.left * fitX, area.xMax() - b.right * fitX, area.xMax()};
    const float ys[4] = {area.y, area.y + b.bottom * fitY, area.yMax() - b.top * fitY, area.yMax()};
    const float us[4] = {s.x, s.x + b.left, s.x + s.width - b.right, s.x + s.width};
    const float vs[4] = {s.y + s.height, s.y + s.height - b.bottom, s.y + b.top, s.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            float srcW = us[col + 1] - us[col];
            // vs falls as the rows go up, so the source height is lower edge minus upper, and
            // vs[row + 1] is the piece's top.
            float srcH = vs[row] - vs[row + 1];
            // A zero border leaves a column or row without source pixels; a sprite with just left
            // and right borders gives three quads.
            if (srcW <= 0 || srcH <= 0) continue;
            list.AddTexture(s.texture, us[col], vs[row + 1], srcW, srcH, local, color);
        }
    }
}

}  // namespace engine
