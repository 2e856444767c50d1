#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"

namespace game {

// The bare level screen's title (the level being played, and whether it is a
// hard one) and its keyboard shortcut: R restarts the level.
class LevelScreen : public engine::Component {
public:
    engine::Ref<engine::Text> levelText;

    void OnUpdate() override;
    static std::string TitleFor(int level, bool hard);
};

}  // namespace game
