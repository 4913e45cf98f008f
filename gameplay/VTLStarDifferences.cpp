#include "gameplay/VTLStarDifferences.h"

#include <algorithm>

#include "core/VTLGameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void VTLStarDifferences::Start() {
    starDifferences = engine::RefTo(gameObject().GetComponent<engine::Image>());
}

// A marker row with more than five markers counts past the last sprite: the last one stays.
void VTLStarDifferences::Update() {
    if (!starDifferences || starSprites.empty() || !VTLGameData::instance) return;
    const int found = 5 - VTLGameData::instance->differenceRemaining;
    const int index = std::clamp(found, 0, static_cast<int>(starSprites.size()) - 1);
    starDifferences->SetSprite(starSprites[static_cast<size_t>(index)]);
}
