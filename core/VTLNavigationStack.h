// The app-wide stack of back-closable screens and dialogs, in opening order. Once per frame it
// answers the back key: the top item closes at once, or after a Yes/No alert for DIALOG_CONFIRM
// items. The first stack wins; a later one stays inert.
#pragma once

#include <string>
#include <vector>

#include "core/INavigationStack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VTLNavigationStack : public engine::Component {
  public:
    static engine::Ref<VTLNavigationStack> instance;

    // Pushes `item` unless it is the top item already; deeper in the stack it may come again.
    void Push(INavigationStack* item);
    // Removes the top item; nothing when the stack is empty.
    void Pop();

    // Top first; items whose objects were destroyed without popping themselves are left out.
    std::vector<INavigationStack*> Items() const;
    INavigationStack* Top() const;
    // Logs the items from the top down under `title`.
    void LogStack(const std::string& title) const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    // An item and, for items that are components, the token that tells whether it still lives.
    struct Entry {
        INavigationStack* item;
        engine::Ref<engine::Component> owner;
        bool watched;
        bool IsLive() const;
    };

    void HandleBackKey();
    void DropDeadTop();

    bool registered = false;
    std::vector<Entry> stacks;
    bool acceptBackPress = true;
};
