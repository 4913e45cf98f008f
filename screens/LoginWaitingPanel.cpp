/*
 * Enabling the panel pushes it on the navigation stack, and disabling it pops it again.
 */
#include "screens/LoginWaitingPanel.h"

#include "core/VTLNavigationStack.h"

void LoginWaitingPanel::HandleBackPressed() {
    if (onCancel) onCancel();
}

void LoginWaitingPanel::OnEnable() {
    if (VTLNavigationStack* stack = VTLNavigationStack::instance.get()) stack->Push(this);
}

void LoginWaitingPanel::OnDisable() {
    VTLNavigationStack* stack = VTLNavigationStack::instance.get();
    // Pop takes no item, so it would remove another one lying on top.
    if (stack && stack->Top() == static_cast<INavigationStack*>(this)) stack->Pop();
}
