// The rating prompt's star dialog: its texts in the current language each time it shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class VTLRateDialog : public engine::Component {
  public:
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textRateApp;
    engine::Ref<engine::Text> textSpreadWord;
    engine::Ref<engine::Text> textSendFeedback;
    engine::Ref<engine::Text> textEmail;
    // Twins in the Khmer script; they stay as the template has them.
    engine::Ref<engine::Text> khTextTitle;
    engine::Ref<engine::Text> khTextRateApp;
    engine::Ref<engine::Text> khTextSpreadWord;
    engine::Ref<engine::Text> khTextSendFeedback;
    engine::Ref<engine::Text> khTextEmail;

    static void SetActiveText(engine::GameObject* txt, bool isActive);

  protected:
    void OnEnable() override;
};
