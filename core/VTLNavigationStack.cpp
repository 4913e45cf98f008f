/*
 * Keeps the open items in one vector whose back is the top. Push, Pop and the back key first drop
 * dead entries from that end, so dead ones may linger deeper, where Items skips them without
 * changing the stack. Update polls the keys and hands Back to HandleBackKey, which pops and then
 * calls the item's HandleBackPressed, either directly or from the alert's Yes callback. Push, Pop
 * and Update do nothing until Awake has registered this instance.
 */
#include "core/VTLNavigationStack.h"

#include "core/LocalizationManager.h"
#include "core/VTLAlertManager.h"
#include "core/VTLAlertOption.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

engine::Ref<VTLNavigationStack> VTLNavigationStack::instance;

bool VTLNavigationStack::Entry::IsLive() const {
    // A plain item (not a component) cannot be watched and counts as live.
    return !watched || owner;
}

void VTLNavigationStack::Awake() {
    // Leaving here keeps `registered` false, which is what makes Push, Pop and Update do nothing
    // on a later stack.
    if (instance) return;
    instance = engine::RefTo(this);
    registered = true;
    engine().DontDestroyOnLoad(gameObject());
    stacks.clear();
}

void VTLNavigationStack::Push(INavigationStack* item) {
    if (!registered || !item) return;
    // Dead entries go first so that the duplicate test sees the live top: with A below a destroyed
    // B, pushing A drops B and then adds nothing.
    DropDeadTop();
    if (!stacks.empty() && stacks.back().item == item) return;
    // `watched` records whether the item is a component, because an empty `owner` alone could mean
    // either a plain item or a destroyed component.
    auto* component = dynamic_cast<engine::Component*>(item);
    stacks.push_back({item, engine::RefTo(component), component != nullptr});
}

void VTLNavigationStack::Pop() {
    if (!registered) return;
    DropDeadTop();
    if (!stacks.empty()) stacks.pop_back();
}

std::vector<INavigationStack*> VTLNavigationStack::Items() const {
    std::vector<INavigationStack*> items;
    for (auto it = stacks.rbegin(); it != stacks.rend(); ++it) {
        if (it->IsLive()) items.push_back(it->item);
    }
    return items;
}

INavigationStack* VTLNavigationStack::Top() const {
    const auto items = Items();
    return items.empty() ? nullptr : items.front();
}

void VTLNavigationStack::DropDeadTop() {
    while (!stacks.empty() && !stacks.back().IsLive()) stacks.pop_back();
}

void VTLNavigationStack::Update() {
    if (!registered) return;
    const engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (input->GetKeyDown(engine::KeyCode::T)) LogStack("TEST");
    if (input->GetKeyDown(engine::KeyCode::Back) && acceptBackPress) HandleBackKey();
}

void VTLNavigationStack::HandleBackKey() {
    DropDeadTop();
    if (stacks.empty()) return;
    acceptBackPress = false;
    INavigationStack* item = stacks.back().item;
    if (item->GetBackNavigationType() == BackNavigationType::DIALOG_CONFIRM) {
        VTLAlertOption option;
        option.messageTextSize = 60;
        option.buttonTextSize = 50;
        option.buttonYesText =
            LocalizationManager::Instance()->GetLocalizedTextForTag("txt-quit").value_or("");
        option.buttonNoText =
            LocalizationManager::Instance()->GetLocalizedTextForTag("txt-stay").value_or("");
        // The entry is captured by value because Pop removes the stack's own copy, and IsLive is
        // asked only when Yes is pressed, by which time the component may have been destroyed.
        auto yes = [this, confirming = stacks.back()] {
            Pop();
            if (confirming.IsLive()) confirming.item->HandleBackPressed();
        };
        if (VTLAlertManager* alerts = VTLAlertManager::instance.get()) {
            alerts->ShowAlert(
                item->GetConfirmMessage(), false, ALERT_TYPE::CONFIRM, nullptr, yes, [] {}, nullptr, &option);
        }
    } else {
        // Popping before the call means that whatever the item pushes while handling the press
        // stays on the stack.
        Pop();
        item->HandleBackPressed();
    }
    acceptBackPress = true;
}

void VTLNavigationStack::LogStack(const std::string& title) const {
    engine::Log::Info("===============" + title + "==================");
    const auto items = Items();
    if (items.empty()) engine::Log::Info("Stacks is clear!");
    for (INavigationStack* item : items) engine::Log::Info("Item Name: " + item->GetName());
    engine::Log::Info("=================================");
}
