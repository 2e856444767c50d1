#pragma once

#include <cstdint>

#include "engine/random/random.h"

namespace engine {

// The one generator behind every random choice the game makes, so that one
// seed replays a whole game. Seeded with a fixed value until SeedGameRandom.
Random& GameRandom();
// The effects' own generator (particles), seeded with the game's, so that
// showing more or fewer effects never changes what the game draws.
Random& EffectsRandom();
void SeedGameRandom(std::uint64_t seed);

}  // namespace engine
