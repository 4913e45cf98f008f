// Walks the interface trees of the loaded scenes (every active root object with a Canvas), in
// drawing order, with each object's local-to-world transform.
#pragma once

#include <vector>

#include "engine/core/Transform.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;

std::vector<Canvas*> FindCanvases(const Engine& engine);
Affine2D LocalTransformOf(const GameObject& object);

}  // namespace engine
