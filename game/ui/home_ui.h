#pragma once

#include "game/util/multicast.h"
#include "game/util/singleton.h"

namespace game {

// Stand-in for the home screen: its scene object is the home canvas; going
// home is recorded and announced.
class HomeUI : public Singleton<HomeUI> {
public:
    // Raised when the player has arrived home from a level.
    static inline Multicast<> OnGomeHome;

    void OnGoHome();
};

}  // namespace game
