// The interface sprites by family; each family's file draws one kind of art.
#pragma once

#include "tools/artgen/Sprite.h"

namespace artgen {

void AddIconSprites(SpriteList& sprites);
void AddControlSprites(SpriteList& sprites);
void AddPanelSprites(SpriteList& sprites);
void AddGameplaySprites(SpriteList& sprites);
void AddBrandSprites(SpriteList& sprites);

// Every sprite, in the order of the manifest and the contact sheet.
SpriteList BuildSpriteCatalog();

}  // namespace artgen
