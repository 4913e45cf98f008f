/*
 * Polls the remaining wrong taps every frame and shows the sprite at that index.
 */
#include "gameplay/VTLLifeCounter.h"

#include <algorithm>

#include "core/VTLGameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void VTLLifeCounter::Start() { iconLife = engine::RefTo(gameObject().GetComponent<engine::Image>()); }

void VTLLifeCounter::Update() {
    if (!iconLife || lifeSprites.empty() || !VTLGameData::instance) return;
    // With four sprites, a count of 5 shows sprite 3 and -1 shows sprite 0.
    const int index =
        std::clamp(VTLGameData::instance->wrongClickRemaining, 0, static_cast<int>(lifeSprites.size()) - 1);
    iconLife->SetSprite(lifeSprites[static_cast<size_t>(index)]);
}
