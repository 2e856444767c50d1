#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"

namespace game::scene_parts {

// The game's particle effects, in its one look: gold sparks and stars for a
// clear, confetti for a win, a ring of sparks for a chest or new models,
// snow over the board while the clock is frozen.

// A screen-space system on a child of `parent` (drawn among the widgets),
// waiting to be played; on real time, as popups run.
engine::ParticleSystem& MakeScreenEffect(engine::Scene& scene, const char* name, engine::Transform& parent);

// The clear burst shown where a pair vanished: a template the level screen
// puts under itself at 30 times its size, turned 90° about x, so its units
// are thirtieths of the screen's and it spreads in its local x-z plane.
const engine::SceneObject& BuildClearBurst(engine::Scene& scene);
// The win: confetti, stars and sparks, children of the win particles' object.
void BuildWinBurst(engine::Scene& scene, engine::Transform& parent);
// A ring of sparks and stars where a reward appears (a chest opening, a new model).
engine::ParticleSystem& BuildRewardBurst(engine::Scene& scene, engine::Transform& parent, float reach);
// A puff of pale blue light where an item leaves the tray for the board.
engine::ParticleSystem& BuildRecallPuff(engine::Scene& scene, engine::Transform& parent);
// Snow falling over the board, in the 3D picture: looping, stopped until a freeze.
engine::ParticleSystem& BuildFreezeSnow(engine::Scene& scene, engine::Vec3 boardMiddle);

}  // namespace game::scene_parts
