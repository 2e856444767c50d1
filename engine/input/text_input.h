#pragma once

#include <string>
#include <vector>

namespace engine {

// What is typed for the text field that has the keyboard: characters (UTF-8),
// erasing the last one, and the end of the edit (Enter).
struct TextEdit {
    enum class Kind { Insert, EraseBack, Submit };
    Kind kind = Kind::Insert;
    std::string text;  // Insert only
};

// Edits since the last drain, fed by the window backend (or a test) while a
// field wants text, read by that field once per frame.
class TextInput {
public:
    static void Push(TextEdit edit) { edits_.push_back(std::move(edit)); }
    static std::vector<TextEdit> Drain() {
        std::vector<TextEdit> edits;
        edits.swap(edits_);
        return edits;
    }
    // A field is being edited: the window takes text (a phone's or a
    // browser's shows its keyboard).
    static void SetWanted(bool wanted) { wanted_ = wanted; }
    static bool Wanted() { return wanted_; }

private:
    static inline std::vector<TextEdit> edits_;
    static inline bool wanted_ = false;
};

}  // namespace engine
