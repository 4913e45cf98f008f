// The small building blocks of the "GamePlay" scene's data: pictures from the interface art (a plain
// colour without it), texts (localised by tag where the player reads them), and buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace GamePlaySceneKit {

inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kInk{0.16f, 0.2f, 0.3f, 1};

// A child of `parent` with a layout rectangle of `size` at `position` (from the parent's centre).
engine::RectTransform& Object(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                              engine::Vector2 position = {});
// Fills its parent.
engine::RectTransform& Filler(engine::GameObject& parent, const std::string& name);
// The packaged sprite "UI/<sprite>" untinted, or `fallback` without it; sliced when the art has borders.
engine::Image& Picture(engine::GameObject& object, const std::string& sprite, engine::Color fallback,
                       bool sliced = false);
engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                    engine::Vector2 position, float fontSize, engine::Color color,
                    const std::string& tag = {}, const std::string& text = {});
// A pressable picture; `onClick` gets the button's own rectangle.
engine::RectTransform& Button(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                              engine::Vector2 size, engine::Vector2 position,
                              std::function<void(engine::RectTransform*)> onClick);
// A guarded action button: the same, with the claim on the one-button lock.
engine::RectTransform& ActionButton(engine::GameObject& parent, const std::string& name,
                                    const std::string& sprite, engine::Vector2 size, engine::Vector2 position,
                                    std::function<void(engine::RectTransform*)> onClick);
// An icon centred on a button.
engine::Image& Icon(engine::GameObject& button, const std::string& icon, float size);
// A switch with its "Background" image (shown while off) and its icon.
engine::Toggle& Switch(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                       const std::string& icon, std::function<void(bool)> onChanged);

}  // namespace GamePlaySceneKit
