/*
 * Sets the object's own rectangle from the container's current size, or leaves it unchanged when a
 * needed component is absent.
 */
#include "core/VTLImageParentSizeBaseOnDevice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

void VTLImageParentSizeBaseOnDevice::CheckAndChangeSizeBaseOnDevice() {
    if (!scaleController) return;
    const engine::GameObject& container = scaleController->gameObject();
    auto* containerRect = container.GetComponent<engine::RectTransform>();
    auto* group = container.GetComponent<engine::VerticalLayoutGroup>();
    auto* ownRect = gameObject().GetComponent<engine::RectTransform>();
    if (!containerRect || !group || !ownRect) return;
    const engine::Vector2 size = containerRect->size();
    // A container 600 wide and 1020 high with spacing 20 gives 600 by 500, so two halves and the
    // gap fill it.
    ownRect->SetSize({size.x, (size.y - group->spacing()) * 0.5f});
}
