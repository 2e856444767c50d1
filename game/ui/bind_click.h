#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace game {

// Instancing cannot aim a template's click handlers at the copy, so each
// popup binds its buttons to itself when it is created. The handler does
// nothing once the popup is gone.
template <class T>
void BindClick(engine::Button* button, T& owner, void (T::*press)()) {
    if (!button) return;
    engine::Ref<T> self = &owner;
    button->onClick.push_back([self, press] {
        if (self) (self.Get()->*press)();
    });
}

}  // namespace game
