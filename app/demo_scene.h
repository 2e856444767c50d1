#pragma once

namespace engine {
class Scene;
}

namespace app {

// A small stand-in scene for the runner until the game's own scene exists.
void BuildDemoScene(engine::Scene& scene);

}  // namespace app
