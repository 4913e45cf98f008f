/*
 * Asks each collider the engine finds whether it holds the point, keeping the order found; the
 * pointers are borrowed, and no hit gives an empty list.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Engine& engine, Vector2 worldPoint) {
    std::vector<Collider2D*> hits;
    for (Collider2D* collider : engine.FindObjectsOfType<Collider2D>()) {
        if (collider->OverlapPoint(worldPoint)) hits.push_back(collider);
    }
    return hits;
}

}  // namespace engine
