#include "game/util/ui_util.h"

#include "engine/loop/engine.h"
#include "engine/ui/canvas.h"

namespace game {

engine::Canvas* UIUtil::GetFrontCanvas() {
    engine::Canvas* front = nullptr;
    for (engine::Canvas* canvas : engine::Engine::Current().GetScene().FindObjectsOfType<engine::Canvas>())
        if (!front || canvas->sortingOrder > front->sortingOrder) front = canvas;
    return front;
}

}  // namespace game
