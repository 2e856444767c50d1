/*
 * Keeps one shared generator, created on first use, and reseeds it.
 */
#include "engine/random/game_random.h"

namespace engine {

Random& GameRandom() {
    static Random generator;
    return generator;
}

void SeedGameRandom(std::uint64_t seed) { GameRandom().Seed(seed); }

}  // namespace engine
