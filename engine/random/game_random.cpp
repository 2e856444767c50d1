/*
 * Keeps two separate generators, so that random draws for effects do not shift the game's own
 * sequence. SeedGameRandom restarts both from one seed.
 */
#include "engine/random/game_random.h"

namespace engine {

namespace {
constexpr std::uint64_t kEffectsSalt = 0x9E3779B97F4A7C15ULL;  // any odd constant: another sequence
}  // namespace

Random& GameRandom() {
    static Random generator;
    return generator;
}

Random& EffectsRandom() {
    static Random generator(kEffectsSalt);
    return generator;
}

void SeedGameRandom(std::uint64_t seed) {
    GameRandom().Seed(seed);
    // The XOR keeps the two seeds different: seed 0 gives the effects generator the constant
    // itself.
    EffectsRandom().Seed(seed ^ kEffectsSalt);
}

}  // namespace engine
