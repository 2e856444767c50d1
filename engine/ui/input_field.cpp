/*
 * Edits text only while focused. A click focuses the field, after which OnUpdate drains the shared
 * TextInput queue into text_, adding and removing whole UTF-8 characters. Focusing also raises
 * TextInput's wanted flag, and submitting or disabling lowers it. Show then copies the text, plus
 * any caret, into textComponent.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/input/text_input.h"
#include "engine/loop/engine.h"

namespace engine {

namespace {

constexpr double kBlinkSeconds = 0.53;

// Bytes after a character's first have the form 10xxxxxx in UTF-8: é is C3 A9, and only A9
// matches, so Characters counts one.
bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (char c : text) count += !ContinuationByte(c);
    return count;
}

double Now() { return Engine::HasCurrent() ? Engine::Current().Time().UnscaledTime() : 0; }

}  // namespace

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    Show();
}

void InputField::ActivateInputField() {
    if (focused_) return;
    focused_ = true;
    focusedAt_ = Now();
    TextInput::Drain();  // what was typed before is not for this field
    TextInput::SetWanted(true);
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    TextInput::SetWanted(false);
    Show();
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::OnUpdate() {
    if (!focused_) return;
    bool changed = false;
    for (const TextEdit& edit : TextInput::Drain()) {
        if (edit.kind == TextEdit::Kind::Insert) {
            for (std::size_t i = 0; i < edit.text.size();) {
                // One whole character at a time, while there is room.
                std::size_t end = i + 1;
                while (end < edit.text.size() && ContinuationByte(edit.text[end])) ++end;
                if (characterLimit && Characters(text_) >= characterLimit) break;
                text_.append(edit.text, i, end - i);
                changed = true;
                i = end;
            }
        } else if (edit.kind == TextEdit::Kind::EraseBack && !text_.empty()) {
            // Walks back to the character's lead byte, so "aé" loses both bytes of é and leaves
            // "a".
            std::size_t start = text_.size() - 1;
            while (start > 0 && ContinuationByte(text_[start])) --start;
            text_.erase(start);
            changed = true;
        } else if (edit.kind == TextEdit::Kind::Submit) {
            // Focus goes first, so a callback can activate the field again; ActivateInputField
            // returns early while focused.
            DeactivateInputField();
            if (changed && onValueChanged) onValueChanged(text_);
            if (onSubmit) onSubmit(text_);
            return;
        }
    }
    if (changed && onValueChanged) onValueChanged(text_);
    Show();
}

void InputField::Show() {
    if (!textComponent) return;
    textComponent->supportRichText = false;
    // One cycle lasts 1.06 s with the caret on for the first half: off at 0.6 s, on again at 1.2
    // s.
    const bool caretOn = focused_ && std::fmod(Now() - focusedAt_, 2 * kBlinkSeconds) < kBlinkSeconds;
    textComponent->text = text_ + (caretOn ? "|" : "");
}

}  // namespace engine
