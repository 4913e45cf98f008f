/*
 * Finds canvases on root objects alone, scene by scene in root order, so one on a child object is
 * not returned; also flattens an object's local transform to 2D.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

std::vector<Canvas*> FindCanvases(const Engine& engine) {
    std::vector<Canvas*> canvases;
    for (const Scene* scene : engine.LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            if (!root->activeInHierarchy() || root->destroyed()) continue;
            if (auto* canvas = root->GetComponent<Canvas>(); canvas && canvas->enabled())
                canvases.push_back(canvas);
        }
    }
    return canvases;
}

// Depth and the x and y angles are dropped, and the parent's transform is not included.
Affine2D LocalTransformOf(const GameObject& object) {
    const Transform& t = object.transform();
    return Affine2D::Compose(t.localPosition().XY(), t.localEulerAngles().z,
                             {t.localScale().x, t.localScale().y});
}

}  // namespace engine
