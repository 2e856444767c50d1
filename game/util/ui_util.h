#pragma once

namespace engine {
class Canvas;
}

namespace game {

// Screen helpers.
struct UIUtil {
    // The active canvas with the highest sorting order in the scene; the
    // first found wins a tie. Null when there is none.
    static engine::Canvas* GetFrontCanvas();
};

}  // namespace game
