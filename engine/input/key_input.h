#pragma once

#include <vector>

namespace engine {

// Keys the game reacts to, from a keyboard where there is one. Escape is
// also a phone's back button.
enum class Key { R, Escape, Space, Other };

// Key presses since the last drain, fed by the window backend (or a test),
// read once per frame by whoever handles shortcuts.
class KeyInput {
public:
    static void Push(Key key) { pressed_.push_back(key); }
    static std::vector<Key> Drain() {
        std::vector<Key> keys;
        keys.swap(pressed_);
        return keys;
    }

private:
    static inline std::vector<Key> pressed_;
};

}  // namespace engine
