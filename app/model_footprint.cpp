/*
 * Looks a template name up in an index of the model table, built on the first call and kept
 * afterwards.
 */
#include "app/model_footprint.h"

#include <string>
#include <unordered_map>

#include "game/content/model_table.h"

namespace app {

float ModelFootprint(std::string_view name) {
    constexpr float kTypical = 0.45f;
    static const std::unordered_map<std::string, float> footprints = [] {
        std::unordered_map<std::string, float> map;
        // If a name repeats, emplace keeps the first recipe's size.
        for (const auto& recipe : game::content::ModelTable()) map.emplace(recipe.name, recipe.size);
        return map;
    }();
    auto it = footprints.find(std::string(name));
    return it == footprints.end() ? kTypical : it->second;
}

}  // namespace app
