// What every back-closable screen or dialog answers to the navigation stack.
#pragma once

#include <string>

#include "core/BackNavigationType.h"

class INavigationStack {
  public:
    virtual ~INavigationStack() = default;
    // Closes the item; the stack has already taken it off when it calls this.
    virtual void HandleBackPressed() = 0;
    virtual BackNavigationType GetBackNavigationType() = 0;
    // The item's name in the debug listing.
    virtual std::string GetName() = 0;
    // The confirm alert's message; only DIALOG_CONFIRM items give a non-empty one.
    virtual std::string GetConfirmMessage() = 0;
};
