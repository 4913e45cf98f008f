// Point queries against the 2D colliders of the loaded scenes.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Engine;

class Physics2D {
  public:
    // Every enabled collider of an active object that contains the world point, in hierarchy
    // order: the active scene's root objects in order, each object before its children, children
    // in sibling order, an object's colliders in the order they were added; then the objects kept
    // across scenes, in the same way. The same scene always gives the same order.
    static std::vector<Collider2D*> OverlapPointAll(const Engine& engine, Vector2 worldPoint);
};

}  // namespace engine
