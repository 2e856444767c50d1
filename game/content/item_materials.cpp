/*
 * Creates one material per finish, differing in name and gloss, and looks them up by Finish.
 */
#include "game/content/item_materials.h"

#include <string>

namespace game::content {

namespace {

// Highlight strength, indexed by Finish - 1: plastic, glossy, metal, ceramic, soft.
constexpr float kGloss[5] = {0.45f, 0.8f, 0.95f, 0.65f, 0.1f};

}  // namespace

ItemMaterials MakeItemMaterials() {
    ItemMaterials out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = MakeVertexColorMaterial("ItemMaterial" + std::to_string(i + 1), kGloss[i]);
    return out;
}

std::shared_ptr<engine::Material> MakeVertexColorMaterial(std::string name, float gloss) {
    auto m = std::make_shared<engine::Material>();
    m->name = std::move(name);
    m->SetFloat("gloss", gloss);
    return m;
}

const std::shared_ptr<engine::Material>& MaterialFor(const ItemMaterials& materials, Finish finish) {
    // Finish values must run from 1 to 5: 0 would wrap round to a huge index, and operator[] does
    // not check. The reference lives as long as `materials`.
    return materials[static_cast<std::size_t>(finish) - 1];
}

}  // namespace game::content
