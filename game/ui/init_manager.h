#pragma once

#include "game/util/singleton.h"

namespace game {

// The start-up services, initialised once per run in a fixed order (each
// reads what the ones before it set up: the level table reads the
// configuration's table choice).
class InitManager : public Singleton<InitManager> {
public:
    bool isInited = false;

    void Init();
    // The launch's attribution step, which starts the configuration update,
    // and the game-services sign-in.
    void OnStart() override;
};

}  // namespace game
