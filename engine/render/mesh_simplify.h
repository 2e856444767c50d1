#pragma once

#include "engine/render/mesh.h"

namespace engine {

// A lighter copy of a mesh, for drawing it small: its vertices merged on a
// grid of `cells` cells across its largest extent. Every vertex of a cell
// moves to the cell's mean position, so the surface stays closed, and the
// surface moves by at most about half a cell's diagonal. Within a cell,
// vertices stay apart by colour and where their normals part by more than
// 45 degrees, so colour borders and creases stay sharp. Triangles left with
// two corners in one cell, or turned over, are dropped.
Mesh SimplifiedMesh(const Mesh& mesh, int cells);

}  // namespace engine
