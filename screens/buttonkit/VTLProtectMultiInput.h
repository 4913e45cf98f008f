// The application-wide one-button lock: while one guarded button's action runs, every other
// guarded tap is refused. The newest lock replaces an older one and starts free.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VTLButtonInput;

class VTLProtectMultiInput : public engine::Component {
  public:
    // The registered lock that every guarded button claims; none before the first one is created.
    static engine::Ref<VTLProtectMultiInput> instance;

    // Stores `button` as the holder unless a live button holds the lock already.
    bool RegisterButton(VTLButtonInput* button);
    // Frees the lock when `button` holds it.
    void RemoveButton(VTLButtonInput* button);

    // The button whose action is running; a destroyed holder reads as none.
    VTLButtonInput* SelectedButton() const { return selectedButton.get(); }

  protected:
    void Awake() override;

  private:
    engine::Ref<VTLButtonInput> selectedButton;
};
