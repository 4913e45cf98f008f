// Short ways to build interface trees in code (the scene data of this engine).
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

class Engine;
class GameObject;
class RectTransform;

// A root object named `name` with a layout rectangle and a Canvas.
GameObject& CreateCanvas(Engine& engine, std::string name = "Canvas");
// A child with a layout rectangle of `size`, anchored and pivoted at the parent's centre.
RectTransform& CreateUiObject(GameObject& parent, std::string name, Vector2 size = {100, 100});
// Fills the parent, inset by `inset` on every side.
RectTransform& Stretch(RectTransform& rect, float inset = 0);

}  // namespace engine
