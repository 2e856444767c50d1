#pragma once

#include <vector>

#include "engine/random/game_random.h"

namespace game {

struct CommonUtil {
    // Fisher-Yates from the end, in place. Draws from the game's seeded random
    // source so that a seed replays the same shuffles.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        auto n = static_cast<int>(list.size());
        while (n > 1) {
            int k = engine::GameRandom().IntRange(0, n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
};

}  // namespace game
