#pragma once

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {

// The built-in templates screens load by name ("CoinTemplate", "MedalText"):
// the scene builders make them and register them here.
class PrefabResources {
public:
    static void Register(std::string name, engine::SceneObject& prefab);
    // Null, with an error line, for a name nobody registered (or whose
    // template has gone with its scene).
    static engine::SceneObject* Load(std::string_view name);
};

}  // namespace game
