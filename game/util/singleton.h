#pragma once

#include <string>
#include <typeinfo>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "game/util/type_name.h"

namespace game {

// A scene component with one registered instance per type, found in the scene
// or created on first use. A subclass that overrides OnCreate replaces the
// registration step: its duplicates are then not destroyed, and the instance is
// whichever one the first read of Instance() finds.
template <class T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        if (!instance_) instance_ = engine::Engine::Current().GetScene().FindObjectOfType<T>();
        if (!instance_) {
            engine::SceneObject& holder = engine::Engine::Current().GetScene().CreateObject(TypeName());
            T& created = holder.AddComponent<T>();  // its creation step runs at once
            instance_ = &created;
        }
        return *instance_;
    }
    // The registered instance, if any, without finding or creating one.
    static T* Existing() { return instance_.Get(); }

    void OnCreate() override {
        if (!instance_) {
            instance_ = static_cast<T*>(this);
        } else if (instance_.Get() != this) {
            GetScene().Destroy(GetObject());  // the first registered instance wins
        }
    }

private:
    static std::string TypeName() { return UnqualifiedTypeName(typeid(T)); }

    static inline engine::Ref<T> instance_;
};

}  // namespace game
