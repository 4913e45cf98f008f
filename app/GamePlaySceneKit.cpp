/*
 * Builds interface widgets by stacking small steps: a rectangle is created and placed first, then
 * components are added to it. Picture is the common route to artwork, so the choice between a
 * sprite and its fallback colour is made in one place. Button goes through Object and Picture, and
 * ActionButton goes through Button, so a change to a lower step reaches the widgets above it.
 * Nothing is kept here between calls; each helper hands back a reference to what it made, for the
 * caller to adjust further.
 */
#include "app/GamePlaySceneKit.h"

#include "core/LocalizedText.h"
#include "core/PackagedSprites.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "screens/buttonkit/VTLButtonInput.h"

namespace GamePlaySceneKit {

engine::RectTransform& Object(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                              engine::Vector2 position) {
    engine::RectTransform& rect = engine::CreateUiObject(parent, name, size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform& Filler(engine::GameObject& parent, const std::string& name) {
    return engine::Stretch(engine::CreateUiObject(parent, name));
}

engine::Image& Picture(engine::GameObject& object, const std::string& sprite, engine::Color fallback,
                       bool sliced) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(PackagedSprites::Load(object.engine(), "UI/" + sprite));
    // Must follow SetSprite, because the test asks whether a sprite arrived. White leaves the
    // art's own colours alone, while any other colour would tint it.
    image.SetColor(image.sprite() ? kWhite : fallback);
    if (sliced) image.SetType(engine::Image::Type::Sliced);
    return image;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                    engine::Vector2 position, float fontSize, engine::Color color, const std::string& tag,
                    const std::string& text) {
    engine::RectTransform& rect = Object(parent, name, size, position);
    auto& label = rect.gameObject().AddComponent<engine::Text>();
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(color);
    label.SetText(text);
    // Without a tag no LocalizedText is added and `text` stays as given; the level number on a
    // grid cell is such a label.
    if (!tag.empty()) rect.gameObject().AddComponent<LocalizedText>().txtTag = tag;
    return label;
}

engine::RectTransform& Button(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                              engine::Vector2 size, engine::Vector2 position,
                              std::function<void(engine::RectTransform*)> onClick) {
    engine::RectTransform& rect = Object(parent, name, size, position);
    Picture(rect.gameObject(), sprite, {0.3f, 0.55f, 0.95f, 1}, true);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    // The press handler keeps a checked reference to the rectangle, so a press after the button is
    // gone does nothing. An empty `onClick` is skipped too, since calling an empty std::function
    // throws.
    button.onClick.Add([target = engine::RefTo(&rect), onClick = std::move(onClick)] {
        if (target && onClick) onClick(target.get());
    });
    return rect;
}

engine::RectTransform& ActionButton(engine::GameObject& parent, const std::string& name,
                                    const std::string& sprite, engine::Vector2 size, engine::Vector2 position,
                                    std::function<void(engine::RectTransform*)> onClick) {
    engine::RectTransform& rect = Button(parent, name, sprite, size, position, std::move(onClick));
    rect.gameObject().AddComponent<VTLButtonInput>();
    return rect;
}

engine::Image& Icon(engine::GameObject& button, const std::string& icon, float size) {
    engine::RectTransform& rect = Object(button, "Icon", {size, size}, {0, 6});
    engine::Image& image = Picture(rect.gameObject(), "icon_" + icon, kWhite);
    // The icon lets the press through to the button picture beneath it.
    image.raycastTarget = false;
    image.SetPreserveAspect(true);
    return image;
}

engine::Toggle& Switch(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                       const std::string& icon, std::function<void(bool)> onChanged) {
    engine::RectTransform& rect = Object(parent, name, {200, 112}, position);
    // The "on" picture sits on the switch itself and the "off" picture on a child that covers it,
    // so the "off" picture hides the other while it is visible.
    engine::Image& on = Picture(rect.gameObject(), "toggle_on", {0.3f, 0.8f, 0.4f, 1});
    engine::RectTransform& background = Filler(rect.gameObject(), "Background");
    Picture(background.gameObject(), "toggle_off", {0.6f, 0.6f, 0.6f, 1}).raycastTarget = false;
    auto& toggle = rect.gameObject().AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&on);
    toggle.onValueChanged.Add(std::move(onChanged));
    engine::RectTransform& iconRect = Object(rect.gameObject(), "Icon", {80, 80}, {-190, 0});
    engine::Image& glyph = Picture(iconRect.gameObject(), "icon_" + icon, kInk);
    glyph.SetPreserveAspect(true);
    // Picture turns the image white when the sprite is found, so the ink colour is set again here
    // to tint the glyph in that case as well.
    glyph.SetColor(kInk);
    return toggle;
}

}  // namespace GamePlaySceneKit
