#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/scene/ref.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace engine {

// A one-line text box. A tap gives it the keyboard (TextInput); what is
// typed goes in up to characterLimit characters, backspace takes the last
// character out, Enter ends the edit with onSubmit. While editing, its text
// shows a blinking caret. The text it shows is drawn as typed, never as
// rich text.
class InputField : public Component, public IPointerClickHandler {
public:
    Ref<Text> textComponent;
    std::size_t characterLimit = 0;  // 0: no limit
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onSubmit;

    const std::string& GetText() const { return text_; }
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(const PointerEventData& event) override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Show();

    std::string text_;
    bool focused_ = false;
    double focusedAt_ = 0;
};

}  // namespace engine
