/*
 * Sets up one spot when it starts: takes its widgets, shows or hides the mark, and enables the
 * collider that fits the marker's shape. Finding the spot later shows the mark and sets the flag
 * on this copy alone; the partner is left to the caller.
 */
#include "gameplay/VTLDifferentSpot.h"

#include <string>

#include "core/Marker.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Scale.h"

void VTLDifferentSpot::Start() {
    spotImage = engine::RefTo(gameObject().GetComponentInChildren<engine::Image>(true));
    spotCollider = engine::RefTo(gameObject().GetComponent<engine::CircleCollider2D>());
    boxCollider = engine::RefTo(gameObject().GetComponent<engine::BoxCollider2D>());
    // The flag may have been set before the first frame by PreviouslyFound, which does not touch
    // the mark; it appears here.
    if (previouslyFound) {
        FoundTheSpot();
    } else {
        ShowMark(false);
    }
    const Marker* marker = gameObject().GetComponent<Marker>();
    // A spot without a Marker is treated as round. The lines below only switch a collider on, so
    // one that was already on stays on.
    const bool square = marker && marker->markerType == Marker::MARKER_TYPE::SQUARE;
    if (square && boxCollider) boxCollider->SetEnabled(true);
    if (!square && spotCollider) spotCollider->SetEnabled(true);
}

void VTLDifferentSpot::FoundTheSpot() {
    ShowMark(true);
    previouslyFound = true;
}

void VTLDifferentSpot::ShowMark(bool shown) {
    if (spotImage) spotImage->gameObject().SetActive(shown);
}

// Scales the radius by the area of one picture, half the layout without its spacing. A layout of
// 1440 by 1940 with spacing 20 gives 1440 * 1920 / 2 = 1382400, half the reference, so radius 40
// becomes 20 and the rectangle 40 by 40. The factor applies to the present radius, so a second
// call would halve it again.
void VTLDifferentSpot::UpdateColliderRadius() {
    if (!gameObject().parent()) return;
    const Scale* scale = engine().FindObjectOfType<Scale>();
    const auto* area = scale ? scale->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!area || !spotCollider) return;
    const auto* layout = scale->gameObject().GetComponent<engine::VerticalLayoutGroup>();
    const float spacing = layout ? layout->spacing() : 0;
    const engine::Vector2 size = area->size();
    const float aspect = size.x * (size.y - spacing) / 2;
    const float oldRadius = spotCollider->radius;
    const float newRadius = aspect * oldRadius / 2764800.0f;
    engine::Log::Info("Old aspect: " + std::to_string(2764800));
    engine::Log::Info("New aspect: " + std::to_string(aspect));
    engine::Log::Info("Old Radius: " + std::to_string(oldRadius));
    engine::Log::Info("New Radius: " + std::to_string(newRadius));
    spotCollider->radius = newRadius;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->SetSize({newRadius * 2, newRadius * 2});
}
