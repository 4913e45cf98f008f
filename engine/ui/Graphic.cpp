/*
 * Combines a graphic's own state with that of the canvas groups around it, worked out afresh on
 * each call rather than cached.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::drawnColor() const {
    float groupAlpha = CanvasGroup::AlphaAt(gameObject());
    // Alphas multiply: 0.8 own, 0.5 tint and 0.5 group give 0.2.
    return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
            color_.a * stateTint_.a * groupAlpha};
}

bool Graphic::AcceptsRaycasts() const {
    return raycastTarget && isActiveAndEnabled() && CanvasGroup::BlocksRaycastsAt(gameObject());
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

}  // namespace engine
