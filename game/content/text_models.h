#pragma once

#include <vector>

#include "game/content/model_table.h"

namespace game::content {

// "number0" … "number9" and "TextA" … "TextZ": thick rounded glyphs that lie
// face up, each in its own bright colour.
std::vector<ModelRecipe> TextModels();

}  // namespace game::content
