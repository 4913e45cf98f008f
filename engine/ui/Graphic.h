// The base of everything an interface tree draws: a colour with alpha, whether it takes pointer
// hits, and the draw step that turns it into quads.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;
class UiDrawList;

class Graphic : public Component {
  public:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

    Color color() const { return color_; }
    void SetColor(Color value) { Assign(color_, value); }
    float alpha() const { return color_.a; }
    void SetAlpha(float value) { SetColor({color_.r, color_.g, color_.b, value}); }

    // Pointer hits land on the topmost raycast target under the pointer.
    bool raycastTarget = true;

    // The colour that selectables (buttons, toggles) multiply in to show pressed or disabled.
    void SetStateTint(Color value) { Assign(stateTint_, value); }

    // Own colour times the state tint and the alpha of every canvas group above.
    Color drawnColor() const;
    // Whether pointer hits may stop here: enabled, and no canvas group above blocks them.
    bool AcceptsRaycasts() const;

    RectTransform* rectTransform() const;

    // Adds this graphic's quads to the frame's list, in the object's local space.
    virtual void AddDrawCommands(UiDrawList& list) const = 0;

  private:
    Color color_{1, 1, 1, 1};
    Color stateTint_{1, 1, 1, 1};
};

}  // namespace engine
