/*
 * Builds each table model afresh, one at a time, and prints figures measured on the finished mesh,
 * so the size column shows what the fit achieved, not what the recipe asked for.
 */
#include "game/content/model_report.h"

#include <iomanip>

#include "game/content/convex_hull.h"
#include "game/content/model_meshes.h"
#include "game/content/model_table.h"

namespace game::content {

void PrintModelTable(std::ostream& out) {
    out << std::left << std::setw(5) << "#" << std::setw(20) << "name" << std::setw(14) << "silhouette" << std::setw(11)
        << "colour" << std::setw(8) << "size" << std::setw(11) << "triangles" << "hull\n";
    const auto& table = ModelTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ModelRecipe& recipe = table[i];
        BuiltModel built = BuildModelMesh(recipe);
        // setw holds for one field, so it is repeated for each padded one; std::fixed and the
        // precision stay set on `out` after the call.
        out << std::left << std::setw(5) << i << std::setw(20) << recipe.name << std::setw(14) << recipe.silhouette
            << std::setw(11) << recipe.colorName << std::setw(8) << std::fixed << std::setprecision(3)
            << FootprintSize(*built.mesh, recipe.rest) << std::setw(11) << built.mesh->indices.size() / 3
            << HullCornerCount(built.mesh->positions) << "\n";
    }
}

}  // namespace game::content
