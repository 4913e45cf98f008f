// The full list of interface sprites, gathered from each family.
#include "tools/artgen/SpriteCatalog.h"

namespace artgen {

SpriteList BuildSpriteCatalog() {
    SpriteList sprites;
    AddBrandSprites(sprites);
    AddControlSprites(sprites);
    AddPanelSprites(sprites);
    AddIconSprites(sprites);
    AddGameplaySprites(sprites);
    return sprites;
}

}  // namespace artgen
