// The marker editor's selection and its Delete action (button and key). The first instance is the
// shared one and outlives its scene; a later one is not registered and changes nothing.
#pragma once

#include "editor/DragableUI.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Deleter : public engine::Component {
  public:
    static engine::Ref<Deleter> Instance;

    // The selected marker; a destroyed one reads as none.
    engine::Ref<DragableUI> selected;

    // Destroys the selected marker and its partner, if any, and clears the selection.
    void Clicked_Delete();

  protected:
    void Awake() override;
    void Update() override;
};
