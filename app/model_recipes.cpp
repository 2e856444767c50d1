/*
 * Both lookups share one name index, built on the first FindModelRecipe call and kept afterwards.
 */
#include "app/model_recipes.h"

#include <string>
#include <unordered_map>

namespace app {

const game::content::ModelRecipe* FindModelRecipe(std::string_view name) {
    static const std::unordered_map<std::string, const game::content::ModelRecipe*> byName = [] {
        std::unordered_map<std::string, const game::content::ModelRecipe*> map;
        // The index holds addresses into the table, so the table's entries must not move or be
        // destroyed while it is in use.
        for (const auto& recipe : game::content::ModelTable()) map.emplace(recipe.name, &recipe);
        return map;
    }();
    auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second;
}

float ModelFootprint(std::string_view name) {
    constexpr float kTypical = 0.45f;
    const auto* recipe = FindModelRecipe(name);
    return recipe ? recipe->size : kTypical;
}

}  // namespace app
