#include "screens/buttonkit/VTLButtonInput.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/buttonkit/VTLProtectMultiInput.h"

// The scene data must create the lock before the first guarded tap. Without one a release build
// lets the tap through rather than dereferencing nothing.
bool VTLButtonInput::AllowClick() {
    VTLProtectMultiInput* lock = VTLProtectMultiInput::instance.get();
    assert(lock && "a VTLProtectMultiInput must exist before the first guarded tap");
    allowClick = lock ? lock->RegisterButton(this) : true;
    return allowClick;
}

void VTLButtonInput::Reset() {
    if (VTLProtectMultiInput* lock = VTLProtectMultiInput::instance.get()) lock->RemoveButton(this);
    allowClick = true;
}

void VTLButtonInput::OnEnable() {
    if (!button) button = engine::RefTo(gameObject().GetComponent<engine::Button>());
    if (button) clickListener = button->onClick.Add([this] { allowClick = false; });
}

void VTLButtonInput::OnDisable() {
    if (button && clickListener) button->onClick.Remove(clickListener);
    clickListener = 0;
}
