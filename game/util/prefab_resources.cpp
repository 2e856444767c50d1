/*
 * Keeps one table from template name to a scene object reference, which Register fills and Load
 * reads.
 */
#include "game/util/prefab_resources.h"

#include <map>

#include "engine/log/log.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace game {

namespace {

std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>>& Registry() {
    // Built on the first call, so it exists however early a registration comes.
    static std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> registry;
    return registry;
}

}  // namespace

void PrefabResources::Register(std::string name, engine::SceneObject& prefab) {
    // Registering a name again replaces the earlier template.
    Registry().insert_or_assign(std::move(name), engine::Ref<engine::SceneObject>(&prefab));
}

engine::SceneObject* PrefabResources::Load(std::string_view name) {
    auto it = Registry().find(name);
    engine::SceneObject* prefab = it != Registry().end() ? it->second.Get() : nullptr;
    if (!prefab) engine::Log::Error("no built-in template named " + std::string(name));
    return prefab;
}

}  // namespace game
