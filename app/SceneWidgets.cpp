/*
 * Builds interface pieces in layers: a rectangle is made first, a picture, text or button
 * component is then put on its object, and the returned reference lets the caller adjust the
 * result. Buttons and icons get their look from AddPicture and localised texts from AddFixedText,
 * so a change to either helper reaches them as well. No state is kept here between calls.
 */
#include "app/SceneWidgets.h"

#include "core/LocalizedText.h"
#include "core/PackagedSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "screens/buttonkit/VTLButtonInput.h"

namespace scenewidgets {

engine::RectTransform& AddRect(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                               engine::Vector2 at) {
    engine::RectTransform& rect = engine::CreateUiObject(parent, name, size);
    rect.SetAnchoredPosition(at);
    return rect;
}

engine::RectTransform& AddStretched(engine::GameObject& parent, const std::string& name) {
    return engine::Stretch(engine::CreateUiObject(parent, name));
}

engine::Image& AddPicture(engine::GameObject& object, const char* sprite, engine::Color fallback,
                          engine::Color tint) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(PackagedSprites::Load(object.engine(), sprite));
    // The sprite is set first because this line reads it back to choose the colour. AddIcon passes
    // a fallback with alpha 0, so an icon without its art is invisible instead of a plain square.
    image.SetColor(image.sprite() ? tint : fallback);
    image.SetType(engine::Image::Type::Sliced);
    return image;
}

engine::Text& AddFixedText(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                           engine::Vector2 at, const std::string& text, float fontSize, engine::Color color,
                           engine::TextAnchor alignment) {
    auto& widget = AddRect(parent, name, size, at).gameObject().AddComponent<engine::Text>();
    widget.SetText(text);
    widget.SetFontSize(fontSize);
    widget.SetAlignment(alignment);
    widget.SetColor(color);
    // A label laid over a button must not catch the tap meant for the button.
    widget.raycastTarget = false;
    return widget;
}

engine::Text& AddLocalizedText(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                               engine::Vector2 at, const char* tag, float fontSize, engine::Color color,
                               engine::TextAnchor alignment) {
    engine::Text& text = AddFixedText(parent, name, size, at, "", fontSize, color, alignment);
    // The tag is assigned after AddComponent returns, so LocalizedText cannot count on it while it
    // is being added.
    text.gameObject().AddComponent<LocalizedText>().txtTag = tag;
    return text;
}

void OneLineTitle(engine::Text& title) {
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetWrap(false);
}

engine::RectTransform& AddButton(engine::GameObject& parent, const std::string& name, const char* sprite,
                                 engine::Vector2 size, engine::Vector2 at,
                                 std::function<void(engine::RectTransform&)> onTap) {
    engine::RectTransform& rect = AddRect(parent, name, size, at);
    AddPicture(rect.gameObject(), sprite, {0.3f, 0.5f, 0.9f, 1});
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    rect.gameObject().AddComponent<VTLButtonInput>();
    // The handler keeps the rectangle by reference, which holds because the button sits on the
    // same object. Anything onTap itself refers to must live as long as the button.
    button.onClick.Add([&rect, onTap = std::move(onTap)] { onTap(rect); });
    return rect;
}

void AddIcon(engine::GameObject& parent, const char* icon, engine::Vector2 at, float side,
             engine::Color tint) {
    engine::RectTransform& rect = AddRect(parent, "Icon", {side, side}, at);
    engine::Image& image = AddPicture(rect.gameObject(), icon, {1, 1, 1, 0}, tint);
    // AddPicture leaves the image sliced; an icon is drawn whole and keeps its proportions within
    // the square.
    image.SetType(engine::Image::Type::Simple);
    image.SetPreserveAspect(true);
    image.raycastTarget = false;
}

}  // namespace scenewidgets
