/*
 * Keeps one lock component alive across scene loads and grants it to the first button that asks,
 * until that button gives it back.
 */
#include "screens/buttonkit/VTLProtectMultiInput.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "screens/buttonkit/VTLButtonInput.h"

engine::Ref<VTLProtectMultiInput> VTLProtectMultiInput::instance;

void VTLProtectMultiInput::Awake() {
    if (instance && instance.get() != this) engine().Destroy(*instance);
    instance = engine::RefTo(this);
    engine().DontDestroyOnLoad(gameObject());
}

bool VTLProtectMultiInput::RegisterButton(VTLButtonInput* button) {
    // Refuses a second claim by the holder too.
    if (selectedButton) return false;
    selectedButton = engine::RefTo(button);
    return true;
}

void VTLProtectMultiInput::RemoveButton(VTLButtonInput* button) {
    // A refused button can call this without freeing another button's claim.
    if (selectedButton.get() == button) selectedButton.reset();
}
