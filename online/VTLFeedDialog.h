// A feedback dialog of the rating prompt: its texts in the current language each time it shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

class VTLFeedDialog : public engine::Component {
  public:
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Text> textYourFeedback;
    engine::Ref<engine::Text> textCancel;
    engine::Ref<engine::Text> textSend;
    engine::Ref<engine::Text> khTextCancel;
    engine::Ref<engine::Text> khTextSend;

    void SetKhmerScreenText(bool isKhmer);
    static void SetActiveText(engine::GameObject* txt, bool isActive);

  protected:
    void OnEnable() override;
};
