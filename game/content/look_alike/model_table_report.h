#pragma once

#include <ostream>

namespace game::content {

// The pickable models as text, one a line, the item table in its order and
// then the props: index, name, silhouette, colour, size (FootprintSize: the
// longer side seen from above in the resting rotation, at board scale),
// triangles, hull corners (of the convex hull of the mesh's vertices,
// counted here; the physics reduces hulls past its own limit further), and
// the nearest look-alike (NearestLookAlikes) with how alike its outline is
// and how far its colour lies for normal, deuteranope and protanope eyes.
// Pairs that break the look-alike rule follow the table.
void PrintModelTable(std::ostream& out);

}  // namespace game::content
