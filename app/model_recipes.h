#pragma once

#include <string_view>

#include "game/content/model_table.h"

namespace app {

// The item model table's entry of that template name, or null.
const game::content::ModelRecipe* FindModelRecipe(std::string_view name);
// Its footprint on the board, in world units at item scale 1; a typical one
// for a name not in the table (a prop).
float ModelFootprint(std::string_view name);

}  // namespace app
