#pragma once

#include <ostream>

namespace game::content {

// The item model table as text, one model a line: index, name, silhouette,
// colour, size (FootprintSize: the longer side seen from above in the
// resting rotation, at board scale), triangles, and hull corners (the
// corners of the convex hull of the mesh's vertices, counted here; the
// physics reduces hulls past its own limit further).
void PrintModelTable(std::ostream& out);

}  // namespace game::content
