// White icons, one per glyph, sized for a round button; screens tint them where they sit on light panels.
#include "tools/artgen/Icons.h"
#include "tools/artgen/SpriteCatalog.h"
#include "tools/artgen/Styles.h"

namespace artgen {

void AddIconSprites(SpriteList& sprites) {
    constexpr int kIconSize = 96;
    for (const NamedGlyph& glyph : AllGlyphs()) {
        Glyph draw = glyph.draw;
        sprites.push_back({"icon_" + std::string(glyph.name), kIconSize, kIconSize, std::nullopt,
                           [draw](cairo_t* cr, double w, double) {
                               PaintGlyph(cr, draw, 0, 0, w, palette::kWhiteInk, true);
                           }});
    }
}

}  // namespace artgen
