#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "game/content/model_mesh.h"
#include "game/content/silhouettes.h"

namespace game::content {

// One entry of the item model table: everything needed to build the model
// and to describe it.
struct ModelRecipe {
    std::string name;        // template name, unique: "appleRed", "number7", "TextQ"
    std::string silhouette;  // the shape it is a colour of
    std::string colorName;
    engine::Color color;     // main colour
    engine::Vec3 rest;       // resting rotation (Euler degrees)
    float size;              // footprint at board scale
    Finish finish;
    std::function<void(ModelMesh&)> build;
};

// Every item model in unlock order. The plain things come round by round, one
// colour of every shape per round, shapes of different families side by
// side: first the shapes a new player starts with, then the shapes that only
// unlocking brings, so each group of new models holds things not seen before.
// Digits and letters are spread through the table from entry 24 on, every
// sixth place, so some lie inside the first 199 unlocked and some after.
const std::vector<ModelRecipe>& ModelTable();

// The silhouettes the plain models are colours of (digits and letters not
// counted): those a new player starts with, those unlocked later, and both.
std::vector<Silhouette> FirstSilhouettes();
std::vector<Silhouette> LaterSilhouettes();
std::vector<Silhouette> AllSilhouettes();

}  // namespace game::content
