/*
 * Turns the delayed "DestroySelf" message into destruction of the whole game object and passes
 * other names to the base.
 */
#include "gameplay/VTLMissClick.h"

#include "engine/core/Engine.h"

void VTLMissClick::DestroySelf() { engine().Destroy(gameObject()); }

bool VTLMissClick::OnMessage(std::string_view name, const std::any& argument) {
    if (name != "DestroySelf") return Component::OnMessage(name, argument);
    DestroySelf();
    return true;
}
