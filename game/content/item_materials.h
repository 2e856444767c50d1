#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/material.h"
#include "game/content/silhouettes.h"

namespace game::content {

// "ItemMaterial1" … "ItemMaterial5", one per Finish, shared by every item:
// white base colour (the items' colours are vertex colours) and a "gloss"
// (highlight strength, 0 to 1) that tells the finishes apart.
using ItemMaterials = std::array<std::shared_ptr<engine::Material>, 5>;

ItemMaterials MakeItemMaterials();
// A white, vertex-coloured material with this highlight strength.
std::shared_ptr<engine::Material> MakeVertexColorMaterial(std::string name, float gloss);
const std::shared_ptr<engine::Material>& MaterialFor(const ItemMaterials& materials, Finish finish);

}  // namespace game::content
