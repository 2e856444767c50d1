#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/mesh.h"
#include "game/content/shape.h"

namespace game::content {

// Where a part goes inside its model: scaled, then turned (Euler degrees,
// z first, then x, then y), then moved. A negative scale mirrors the part.
struct Place {
    engine::Vec3 at{};
    engine::Vec3 euler{};
    engine::Vec3 scale{1, 1, 1};
};

// Collects coloured parts into the one vertex-coloured mesh of a model.
class ModelMesh {
public:
    void Add(const Shape& shape, engine::Color color, const Place& place = {});
    engine::Mesh Take() { return std::move(mesh_); }
    // The finished mesh, named and bounded, to be shared by every user.
    std::shared_ptr<const engine::Mesh> Share(std::string name);

private:
    engine::Mesh mesh_;
};

}  // namespace game::content
