// The in-game alert dialog on the alert templates: a message with no buttons (closing itself),
// an OK button, or Yes and No. It slides in with "MoveIn", out with "MoveOut", and sits on the
// navigation stack while it shows.
#pragma once

#include <functional>
#include <string>

#include "core/ALERT_TYPE.h"
#include "core/INavigationStack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class VTLAlertOption;

class VTLAlert : public engine::Component, public INavigationStack {
  public:
    using Action = std::function<void()>;

    // Seconds an INFO alert stays after its "MoveIn" has ended.
    static constexpr float INFO_CLOSE_DELAY = 1.0f;
    // The card grows between these heights to hold its message; past the largest the message
    // shrinks instead. The largest still hides wholly off the 1920-unit canvas where the
    // slide-in starts, 1500 units from the middle.
    static constexpr float CARD_MIN_HEIGHT = 640;
    static constexpr float CARD_MAX_HEIGHT = 1080;
    // Room above the message, and below it for the buttons, whose centres sit BUTTON_RISE above
    // the card's bottom edge.
    static constexpr float CARD_TOP_ROOM = 90;
    static constexpr float CARD_BUTTON_ROOM = 250;
    static constexpr float BUTTON_RISE = 150;

    void ShowAlert(const std::string& message, ALERT_TYPE alertType, Action okAction, Action yesAction,
                   Action noAction, Action dismissAction);
    void SetOption(const VTLAlertOption& option);

    void OnClicked_Ok();
    void OnClicked_No();
    void OnClicked_Yes();
    // Animation events at the ends of "MoveIn" and "MoveOut".
    void OnFinishMoveIn();
    void OnFinishMoveOut();

    void HandleBackPressed() override;
    BackNavigationType GetBackNavigationType() override { return BackNavigationType::AUTO_CONFIRM; }
    std::string GetName() override { return "Alert Manager Dialog"; }
    std::string GetConfirmMessage() override { return ""; }

    bool OnMessage(std::string_view name, const std::any& argument) override;

    ALERT_TYPE type() const { return alertType; }
    // Places the message and the buttons on a card of that height.
    void LayoutCard(float height);

    // Wired by the template.
    engine::Ref<engine::RectTransform> card;
    engine::Ref<engine::GameObject> buttonOk;
    engine::Ref<engine::GameObject> buttonYes;
    engine::Ref<engine::GameObject> buttonNo;
    engine::Ref<engine::Text> textMessage;
    engine::Ref<engine::Text> textOk;
    engine::Ref<engine::Text> textYes;
    engine::Ref<engine::Text> textNo;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void HideAllButtons();
    void Play(const char* state);
    // Every way out pops the stack the same way and slides the alert out.
    void Close(const Action& action);
    void AutoClose();
    // As tall as the message needs at its size, within the card's limits.
    void FitCardToMessage();

    engine::Ref<engine::Animator> animator;
    ALERT_TYPE alertType = ALERT_TYPE::INFO;
    Action okAction;
    Action yesAction;
    Action noAction;
    Action dismissAction;
    // From the first way out until the next ShowAlert.
    bool closing = false;
};
