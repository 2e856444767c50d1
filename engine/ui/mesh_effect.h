#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

// Changes the mesh of the graphic on the same object after it is built;
// effects apply in component order.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) const = 0;
};

}  // namespace engine
