/*
 * Toggles, places and tints scene objects through static helpers that act directly on the object
 * passed in and keep no state of their own. The GameObject overloads work on the transform's
 * position and the RectTransform overloads on the anchored position, so a value read through one
 * kind is not meant for the other.
 */
#include "core/VTLGameExtension.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A repeated call with the same value ends at the comparison and does not reach SetActive.
void VTLGameExtension::SetActiveOp(engine::GameObject& target, bool isActive) {
    if (target.activeSelf() != isActive) target.SetActive(isActive);
}

void VTLGameExtension::SetEnableOp(engine::Text& txt, bool isActive) {
    if (txt.enabled() != isActive) txt.SetEnabled(isActive);
}

void VTLGameExtension::SetPosition(engine::GameObject& target, float x, float y, float z) {
    target.transform().SetPosition({x, y, z});
}

void VTLGameExtension::SetPosition(engine::GameObject& target, engine::Vector3 position) {
    target.transform().SetPosition(position);
}

engine::Vector3 VTLGameExtension::GetPosition(const engine::GameObject& target) {
    return target.transform().position();
}

// The position is set as a whole, so x and y are read first and written back: (3, 4, 0) with z =
// -2 becomes (3, 4, -2).
void VTLGameExtension::SetPositionZ(engine::GameObject& target, float z) {
    const engine::Vector3 current = target.transform().position();
    target.transform().SetPosition({current.x, current.y, z});
}

void VTLGameExtension::SetPosition(engine::RectTransform& recttransfrom_, float x, float y) {
    recttransfrom_.SetAnchoredPosition({x, y});
}

void VTLGameExtension::SetPosition(engine::RectTransform& recttransform, engine::Vector2 position) {
    recttransform.SetAnchoredPosition(position);
}

engine::Vector2 VTLGameExtension::GetPosition(const engine::RectTransform& recttransform) {
    return recttransform.anchoredPosition();
}

void VTLGameExtension::SetParticleColor(engine::ParticleSystem& p, engine::Color color) {
    p.startColor = color;
}

void VTLGameExtension::SetParticleLoop(engine::ParticleSystem& p, bool isLoop) { p.loop = isLoop; }
