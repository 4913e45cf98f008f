/*
 * Edits a UTF-8 string from the frame's typed text and keys while focused_ is set. OnSelect starts
 * the edit; Return, deselecting and disabling end it through EndEdit. Append and
 * RemoveLastCharacter change a copy and hand it to SetText, which updates the widget and raises
 * onValueChanged.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

size_t CharacterCount(const std::string& s) {
    size_t count = 0;
    // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once.
    for (unsigned char c : s) count += (c & 0xC0) != 0x80;
    return count;
}

void SetTextInput(bool on) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

void InputField::SetText(std::string value) {
    // Stops the recursion when an onValueChanged listener sets the same text again.
    if (value == text_) return;
    text_ = std::move(value);
    Show();
    onValueChanged.Raise(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = RefTo(text);
    Show();
}

void InputField::Show() {
    if (Text* t = textComponent_.get()) t->SetText(text_);
}

void InputField::OnSelect() {
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    SetTextInput(true);
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::Update() {
    const Input* input = Input::Current();
    if (!focused_ || !input) return;
    // Typed text goes in before Return is checked, so onEndEdit includes what arrived in the same
    // frame.
    if (!input->textInput().empty()) Append(input->textInput());
    if (input->GetKeyDown(KeyCode::Backspace)) RemoveLastCharacter();
    if (input->GetKeyDown(KeyCode::Return)) EndEdit();
}

void InputField::Append(const std::string& typed) {
    std::string next = text_;
    for (size_t i = 0; i < typed.size();) {
        size_t length = 1;
        unsigned char lead = static_cast<unsigned char>(typed[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        std::string character = typed.substr(i, length);
        i += length;
        if (contentType == ContentType::IntegerNumber) {
            bool sign = character == "-" && next.empty();
            // Rejected characters are dropped one by one: "1-2a" typed into an empty field leaves
            // "12".
            if (!sign && !(length == 1 && std::isdigit(lead))) continue;
        }
        if (characterLimit > 0 && CharacterCount(next) >= static_cast<size_t>(characterLimit)) break;
        next += character;
    }
    SetText(std::move(next));
}

void InputField::RemoveLastCharacter() {
    if (text_.empty()) return;
    std::string next = text_;
    // Walks back to the last character's lead byte, so a multi-byte character is removed whole.
    size_t end = next.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(next[end]) & 0xC0) == 0x80) --end;
    next.erase(end);
    SetText(std::move(next));
}

void InputField::EndEdit() {
    // Keeps onEndEdit to one call per edit, as when Return is followed by a deselect.
    if (!focused_) return;
    focused_ = false;
    SetTextInput(false);
    onEndEdit.Raise(text_);
}

}  // namespace engine
