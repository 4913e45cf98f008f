// A one-line text field: pressing it starts editing (SDL text input), typed text is appended,
// Backspace removes the last character, Return or a press elsewhere ends the edit.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
  public:
    enum class ContentType { Standard, IntegerNumber };

    InputField() = default;
    InputField(const InputField& other)
        : Selectable(other),
          contentType(other.contentType),
          characterLimit(other.characterLimit),
          text_(other.text_) {}
    SW_CLONEABLE(InputField)

    const std::string& text() const { return text_; }
    // Shows the text; raises onValueChanged when it differs.
    void SetText(std::string value);
    ContentType contentType = ContentType::Standard;
    // 0: no limit. Counted in characters, not bytes.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    // The text widget that shows the content.
    void SetTextComponent(Text* text);

    void OnSelect() override;
    void OnDeselect() override;

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void Show();
    void Append(const std::string& typed);
    void RemoveLastCharacter();
    void EndEdit();

    std::string text_;
    bool focused_ = false;
    Ref<Text> textComponent_;
};

}  // namespace engine
