// Alpha and interactivity of a whole subtree: fading a panel fades everything in it.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
  public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other) = default;
    SW_CLONEABLE(CanvasGroup)

    float alpha() const { return alpha_; }
    void SetAlpha(float value) { Assign(alpha_, value); }
    // Off: buttons and other widgets inside ignore pointer input.
    bool interactable = true;
    // Off: pointer hits pass through the subtree to what lies below.
    bool blocksRaycasts = true;

    // Products over the enabled groups on `object` and its ancestors.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

  private:
    float alpha_ = 1;
};

}  // namespace engine
