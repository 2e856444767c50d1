/*
 * Fills a scene with twelve spinning items under one board, placed and timed by the game's random
 * source.
 */
#include "app/demo_scene.h"

#include "engine/random/game_random.h"
#include "engine/scene/scene.h"
#include "engine/time/time_state.h"

namespace app {

namespace {

// Turns its object at a steady rate, so a run visibly advances.
class Spinner : public engine::Component {
public:
    float degreesPerSecond = 90;
    void OnUpdate() override {
        // Scaling by the frame's length keeps the speed independent of the frame rate: 90 degrees
        // per second over 1/60 s is 1.5 degrees.
        GetTransform().Rotate({0, degreesPerSecond * engine::GameTime().DeltaTime(), 0});
    }
};

}  // namespace

void BuildDemoScene(engine::Scene& scene) {
    engine::SceneObject& board = scene.CreateObject("Board");
    for (int i = 0; i < 12; ++i) {
        engine::SceneObject& item = scene.CreateObject("Item" + std::to_string(i), &board.GetTransform());
        // Braces fix the order of the draws, x before z, so a given seed repeats the same layout.
        item.GetTransform().SetLocalPosition(
            {engine::GameRandom().FloatRange(-1.3f, 1.3f), 0.5f, engine::GameRandom().FloatRange(-2, 2)});
        item.AddComponent<Spinner>().degreesPerSecond = static_cast<float>(engine::GameRandom().IntRange(30, 180));
    }
}

}  // namespace app
