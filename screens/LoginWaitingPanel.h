// The sign-in waiting panel as a back-key item: while it is up, the back key cancels the sign-in as
// its Cancel button does, rather than reaching the home screen's quit question.
#pragma once

#include <functional>
#include <string>

#include "core/INavigationStack.h"
#include "engine/core/Component.h"

class LoginWaitingPanel : public engine::Component, public INavigationStack {
  public:
    // What Cancel does; set by the home screen.
    std::function<void()> onCancel;

    void HandleBackPressed() override;
    BackNavigationType GetBackNavigationType() override { return BackNavigationType::AUTO_CONFIRM; }
    std::string GetName() override { return "Sign-in Waiting Panel"; }
    std::string GetConfirmMessage() override { return ""; }

  protected:
    void OnEnable() override;
    // Hidden without the back key (the sign-in ended, or Cancel): it takes itself off the stack.
    void OnDisable() override;
};
