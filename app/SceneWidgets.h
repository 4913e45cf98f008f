// Small builders of the interface pieces the home scene and the rating prompt are made of:
// pictures from the interface art (a plain colour without it), texts (localised by tag or fixed),
// and buttons whose tap reaches a handler with the button's rectangle.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace scenewidgets {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kInk{0.16f, 0.2f, 0.3f, 1};

engine::RectTransform& AddRect(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                               engine::Vector2 at);
engine::RectTransform& AddStretched(engine::GameObject& parent, const std::string& name);
// A sliced picture, or the plain colour when the art is not there.
engine::Image& AddPicture(engine::GameObject& object, const char* sprite, engine::Color fallback,
                          engine::Color tint = kWhite);
// A text that follows the language: the tag's text, at once and at every change of language.
engine::Text& AddLocalizedText(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                               engine::Vector2 at, const char* tag, float fontSize, engine::Color color,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Text& AddFixedText(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                           engine::Vector2 at, const std::string& text, float fontSize, engine::Color color,
                           engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A bold title kept on one line: a long one shrinks rather than wrapping out of its box.
void OneLineTitle(engine::Text& title);
// A button with a picture and a one-button-lock claim; a tap calls `onTap` with its rectangle.
engine::RectTransform& AddButton(engine::GameObject& parent, const std::string& name, const char* sprite,
                                 engine::Vector2 size, engine::Vector2 at,
                                 std::function<void(engine::RectTransform&)> onTap);
// An icon picture inside a button or row.
void AddIcon(engine::GameObject& parent, const char* icon, engine::Vector2 at, float side = 96,
             engine::Color tint = kWhite);

}  // namespace scenewidgets
