/*
 * Prints a table of the pickable models, then the pairs that break the look-alike rule. Recipes,
 * views and nearest pairs are separate lists joined by index, so they must share one order. Both
 * the table's look-alike columns and the closing list are worked out from the same views.
 */
#include "game/content/look_alike/model_table_report.h"

#include <iomanip>

#include "game/content/convex_hull.h"
#include "game/content/look_alike/model_views.h"
#include "game/content/model_meshes.h"
#include "game/content/prop_models.h"

namespace game::content {

void PrintModelTable(std::ostream& out) {
    // Items first, then props, as PickableModelViews does; another order would print one model's
    // look-alike beside another's name.
    std::vector<ModelRecipe> recipes = ModelTable();
    for (ModelRecipe& p : PropModels()) recipes.push_back(std::move(p));
    std::vector<ModelView> views = PickableModelViews();
    std::vector<ModelPair> nearest = NearestLookAlikes(views);
    // A setw holds for the next value only, so the widths here must be repeated in the rows below.
    // The last column needs none.
    out << std::left << std::setw(5) << "#" << std::setw(20) << "name" << std::setw(14) << "silhouette" << std::setw(11)
        << "colour" << std::setw(8) << "size" << std::setw(11) << "triangles" << std::setw(6) << "hull" << std::setw(20)
        << "look-alike" << std::setw(9) << "outline" << std::setw(8) << "normal" << std::setw(8) << "deutan"
        << "protan\n";
    // Stays in force for all that follows, so setprecision counts decimals: with 2, an outline of
    // 0.4 prints as 0.40.
    out << std::fixed;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const ModelRecipe& recipe = recipes[i];
        // Built again because a view keeps no mesh, and size, triangles and hull corners are
        // measured on the mesh.
        BuiltModel built = BuildModelMesh(recipe);
        // Entry i has i as its a, so its b is the look-alike to name.
        const Likeness& l = nearest[i].likeness;
        out << std::left << std::setw(5) << i << std::setw(20) << recipe.name << std::setw(14) << recipe.silhouette
            << std::setw(11) << recipe.colorName << std::setw(8) << std::setprecision(3)
            << FootprintSize(*built.mesh, recipe.rest) << std::setw(11) << built.mesh->indices.size() / 3 << std::setw(6)
            << HullCornerCount(built.mesh->positions) << std::setw(20) << views[nearest[i].b].name << std::setw(9)
            << std::setprecision(2) << l.outline << std::setprecision(1) << std::setw(8) << l.Color(Vision::Normal)
            << std::setw(8) << l.Color(Vision::Deuteranopia) << l.Color(Vision::Protanopia) << "\n";
    }
    std::vector<ModelPair> breaking = RuleBreakingPairs(views);
    out << "\n" << breaking.size() << " pairs break the look-alike rule (outline " << std::setprecision(2)
        << kAlikeOutline << " or more alike, colours less than " << std::setprecision(0) << kFarColor
        << " apart for some eye)\n";
    for (const ModelPair& p : breaking)
        out << "  " << views[p.a].name << " ~ " << views[p.b].name << ": outline " << std::setprecision(2)
            << p.likeness.outline << ", colours " << std::setprecision(1) << p.likeness.Color(Vision::Normal) << " / "
            << p.likeness.Color(Vision::Deuteranopia) << " / " << p.likeness.Color(Vision::Protanopia) << "\n";
}

}  // namespace game::content
