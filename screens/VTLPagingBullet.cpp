/*
 * Dims the whole row before lighting one dot, so at most one is lit, and a negative index leaves
 * all dim.
 */
#include "screens/VTLPagingBullet.h"

#include "engine/ui/Image.h"

void VTLPagingBullet::DisableAllBullets() {
    for (const auto& bullet : bullets) {
        if (bullet) bullet->SetColor(colorDisable);
    }
}

void VTLPagingBullet::EnableBulletAt(int index) {
    DisableAllBullets();
    if (index >= 0 && index < static_cast<int>(bullets.size()) && bullets[static_cast<size_t>(index)])
        bullets[static_cast<size_t>(index)]->SetColor(colorEnable);
}
