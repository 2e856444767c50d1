/*
 * Runs a recipe's parts through the fit and freezes the result, keeping the Fit that maps
 * modelling points onto it.
 */
#include "game/content/model_meshes.h"

namespace game::content {

BuiltModel BuildModelMesh(const ModelRecipe& recipe) {
    ModelMesh parts;
    recipe.build(parts);
    engine::Mesh mesh = parts.Take();
    mesh.name = recipe.name;
    Fit fit = FitToFootprint(mesh, recipe.rest, recipe.size);
    return {std::make_shared<const engine::Mesh>(std::move(mesh)), fit};
}

}  // namespace game::content
