#include "online/VTLStarRate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void VTLStarRate::Start() { image = engine::RefTo(gameObject().GetComponent<engine::Image>()); }

void VTLStarRate::ApplyEnable(const engine::SpritePtr& sprite) {
    Apply(sprite, 1, 0.92156863f, 0.015686275f);
}

void VTLStarRate::ApplyDisable(const engine::SpritePtr& sprite) { Apply(sprite, 1, 1, 1); }

void VTLStarRate::Apply(const engine::SpritePtr& sprite, float red, float green, float blue) {
    if (!image) image = engine::RefTo(gameObject().GetComponent<engine::Image>());
    if (!image) return;
    image->SetSprite(sprite);
    image->SetColor({red, green, blue, 1});
}
