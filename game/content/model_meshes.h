#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "game/content/model_fit.h"
#include "game/content/model_table.h"

namespace game::content {

struct BuiltModel {
    std::shared_ptr<const engine::Mesh> mesh;
    Fit fit;  // modelling space -> mesh space
};

// The model's mesh, centred and sized to its footprint, named after it.
BuiltModel BuildModelMesh(const ModelRecipe& recipe);

}  // namespace game::content
