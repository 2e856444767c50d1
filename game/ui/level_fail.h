#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

// The level-failed popup: the stars the level had collected, home or replay.
class LevelFail : public engine::Component {
public:
    engine::Ref<engine::Text> starText;
    std::int32_t starCount = 0;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> restartButton;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void PressHome();
    void PressRestar();
};

// The pause popup; the level clock stands still while it is open.
class LevelPause : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Button> homeButton;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void PressClose();
    void PressRestart();
    void PressHome();
};

}  // namespace game
