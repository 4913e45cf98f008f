/*
 * Builds objects that already carry a RectTransform, and returns references so that calls can be
 * chained.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject& CreateCanvas(Engine& engine, std::string name) {
    GameObject& root = engine.CreateObject(std::move(name));
    root.AddComponent<RectTransform>();
    Canvas& canvas = root.AddComponent<Canvas>();
    // A first fit only; UiSystem::Layout fits the canvas again to the camera's pixel size.
    canvas.Fit(1080, 1920);
    return root;
}

RectTransform& CreateUiObject(GameObject& parent, std::string name, Vector2 size) {
    GameObject& object = parent.CreateChild(std::move(name));
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

RectTransform& Stretch(RectTransform& rect, float inset) {
    rect.SetAnchors({0, 0}, {1, 1});
    // The size is relative to the anchors, here the whole parent: an inset of 10 gives -20, which
    // a centred pivot shares as 10 per side.
    rect.SetSizeDelta({-2 * inset, -2 * inset});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

}  // namespace engine
