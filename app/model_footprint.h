#pragma once

#include <string_view>

namespace app {

// A model's footprint on the board, in world units at item scale 1, by its
// template name; a typical one for a name not in the item model table (a prop).
float ModelFootprint(std::string_view name);

}  // namespace app
