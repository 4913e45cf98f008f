/*
 * Shows a message card that slides in, waits for an answer and slides out. ShowAlert stores the
 * actions, shows the buttons of the alert type, fits the card and plays MoveIn. The buttons and
 * the INFO timer end in Close, the back key in HandleBackPressed; both set closing and play
 * MoveOut, and OnFinishMoveOut then deactivates the object. While closing is set, Close and the
 * button handlers do nothing. OnEnable pushes the alert on the navigation stack, and Close pops
 * that stack.
 */
#include "core/VTLAlert.h"

#include <algorithm>
#include <cmath>

#include "core/VTLAlertOption.h"
#include "core/VTLNavigationStack.h"
#include "core/VTLSoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr const char* AUTO_CLOSE = "AutoClose";

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void PopNavigationStack() {
    if (VTLNavigationStack* stack = VTLNavigationStack::instance.get()) stack->Pop();
}

void PlayClick() {
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlaySoundClick();
}

}  // namespace

void VTLAlert::Awake() {
    animator = engine::RefTo(gameObject().GetComponentInChildren<engine::Animator>());
    HideAllButtons();
}

void VTLAlert::OnEnable() {
    if (VTLNavigationStack* stack = VTLNavigationStack::instance.get()) stack->Push(this);
}

void VTLAlert::HideAllButtons() {
    SetShown(buttonNo, false);
    SetShown(buttonYes, false);
    SetShown(buttonOk, false);
}

void VTLAlert::ShowAlert(const std::string& message, ALERT_TYPE type, Action ok, Action yes, Action no,
                         Action dismiss) {
    if (textMessage) textMessage->SetText(message);
    alertType = type;
    okAction = std::move(ok);
    yesAction = std::move(yes);
    noAction = std::move(no);
    dismissAction = std::move(dismiss);
    // The flag left by the previous closing must go, or the buttons of this alert would do
    // nothing.
    closing = false;
    HideAllButtons();
    if (alertType == ALERT_TYPE::CONFIRM) {
        SetShown(buttonNo, true);
        SetShown(buttonYes, true);
    } else if (alertType == ALERT_TYPE::INFO_WITH_OK) {
        SetShown(buttonOk, true);
    }
    FitCardToMessage();
    if (!animator) animator = engine::RefTo(gameObject().GetComponentInChildren<engine::Animator>());
    Play("MoveIn");
}

void VTLAlert::LayoutCard(float height) {
    if (!card) return;
    card->SetSize({card->size().x, height});
    // Places are measured from the card's centre: at a height of 400 the bottom is -200, and the
    // message reaches from -200 + CARD_BUTTON_ROOM up to 200 - CARD_TOP_ROOM. Widths stay as they
    // are.
    const float bottom = -height / 2;
    if (textMessage) {
        engine::RectTransform* message = textMessage->rectTransform();
        const float messageHeight = height - CARD_TOP_ROOM - CARD_BUTTON_ROOM;
        message->SetSize({message->size().x, messageHeight});
        message->SetAnchoredPosition({0, bottom + CARD_BUTTON_ROOM + messageHeight / 2});
    }
    for (const auto* button : {&buttonOk, &buttonYes, &buttonNo}) {
        if (!*button) continue;
        auto* rect = (*button)->GetComponent<engine::RectTransform>();
        if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, bottom + BUTTON_RISE});
    }
}

void VTLAlert::FitCardToMessage() {
    engine::UiSystem* ui = engine::UiSystem::Current();
    if (!card || !textMessage || !ui) return;
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    const float ppu = canvas ? canvas->pixelsPerUnit() : 1;
    // Measured in the largest card: a message that had to shrink there keeps the largest card.
    LayoutCard(CARD_MAX_HEIGHT);
    const engine::TextFit fit = textMessage->FitIn(ui->text(), ppu);
    // A fit below the wanted pixel size means the text had to shrink: font size 30 at 1.5 pixels
    // per unit wants 45, so a fit of 40 keeps the largest card.
    if (fit.pixelSize < std::lround(textMessage->fontSize() * ppu)) return;
    // A unit or two spare so rounding to whole pixels keeps the same size.
    const float height = fit.size.y + CARD_TOP_ROOM + CARD_BUTTON_ROOM + 2;
    LayoutCard(std::clamp(height, CARD_MIN_HEIGHT, CARD_MAX_HEIGHT));
}

void VTLAlert::SetOption(const VTLAlertOption& option) {
    if (textMessage) textMessage->SetFontSize(static_cast<float>(option.messageTextSize));
    const std::pair<engine::Text*, const std::string*> buttons[] = {
        {textOk.get(), &option.buttonOkText},
        {textYes.get(), &option.buttonYesText},
        {textNo.get(), &option.buttonNoText},
    };
    for (const auto& [text, label] : buttons) {
        if (!text) continue;
        text->SetFontSize(static_cast<float>(option.buttonTextSize));
        text->SetText(*label);
    }
    // Done last, because the new font size changes the height the message needs.
    FitCardToMessage();
}

void VTLAlert::Close(const Action& action) {
    // A second tap while the alert slides out would pop the screen under it and run its action twice.
    if (closing) return;
    closing = true;
    // Popped before the action runs, as a screen the action pushes would otherwise be on top and
    // be the one removed.
    PopNavigationStack();
    if (action) action();
    Play("MoveOut");
}

void VTLAlert::OnClicked_Ok() {
    // Tested here as well as in Close, so that a second tap makes no click sound either.
    if (closing) return;
    PlayClick();
    Close(okAction);
}

void VTLAlert::OnClicked_No() {
    if (closing) return;
    PlayClick();
    Close(noAction);
}

void VTLAlert::OnClicked_Yes() {
    if (closing) return;
    PlayClick();
    Close(yesAction);
}

void VTLAlert::OnFinishMoveIn() {
    // The delay starts once the card has arrived; the other types set no timer.
    if (alertType == ALERT_TYPE::INFO) Invoke(AUTO_CLOSE, INFO_CLOSE_DELAY);
}

void VTLAlert::AutoClose() { Close(nullptr); }

void VTLAlert::OnFinishMoveOut() {
    // An INFO alert closed by the back key must not close itself again later, popping whatever
    // lies under it by then.
    CancelInvoke(AUTO_CLOSE);
    if (dismissAction) dismissAction();
    gameObject().SetActive(false);
}

// This way out does not go through Close: the stack is not popped here, and setting closing makes
// button taps during the slide out do nothing.
void VTLAlert::HandleBackPressed() {
    CancelInvoke(AUTO_CLOSE);
    closing = true;
    if (okAction) okAction();
    Play("MoveOut");
}

void VTLAlert::Play(const char* state) {
    if (animator) animator->Play(state);
}

// The AUTO_CLOSE given to Invoke comes back here by name; names not handled go to the base class.
bool VTLAlert::OnMessage(std::string_view name, const std::any& argument) {
    if (name == "OnFinishMoveIn") {
        OnFinishMoveIn();
    } else if (name == "OnFinishMoveOut") {
        OnFinishMoveOut();
    } else if (name == AUTO_CLOSE) {
        AutoClose();
    } else {
        return Component::OnMessage(name, argument);
    }
    return true;
}
