#pragma once

#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "game/content/model_mesh.h"
#include "game/content/palette.h"

namespace game::content {

// How an item's surface is shaded; the item colours themselves are vertex
// colours, so a handful of shared materials serve every model.
enum class Finish { Plastic = 1, Glossy = 2, Metal = 3, Ceramic = 4, Soft = 5 };

// One recognisable thing, built once per colour it comes in. The model is
// built standing as it would in the world; `rest` is the rotation that shows
// it best from above (in the tray and on the medal stand).
struct Silhouette {
    std::string_view name;
    void (*build)(ModelMesh& mesh, engine::Color main);
    engine::Vec3 rest;
    float size;  // footprint at board scale, see FootprintSize
    Finish finish;
    std::vector<NamedColor> colors;
};

// The families, one file each.
std::vector<Silhouette> FruitSilhouettes();
std::vector<Silhouette> SweetSilhouettes();
std::vector<Silhouette> ToySilhouettes();
std::vector<Silhouette> ToolSilhouettes();
std::vector<Silhouette> KitchenSilhouettes();
std::vector<Silhouette> ShapeSilhouettes();
std::vector<Silhouette> NatureSilhouettes();
std::vector<Silhouette> HomeSilhouettes();
// Unlocked later.
std::vector<Silhouette> SeaSilhouettes();
std::vector<Silhouette> GardenSilhouettes();
std::vector<Silhouette> MusicSilhouettes();
std::vector<Silhouette> ClothesSilhouettes();
std::vector<Silhouette> TravelSilhouettes();
std::vector<Silhouette> FoodSilhouettes();
std::vector<Silhouette> DeskSilhouettes();
std::vector<Silhouette> AnimalSilhouettes();
std::vector<Silhouette> SkySilhouettes();
std::vector<Silhouette> PlaySilhouettes();
std::vector<Silhouette> StorySilhouettes();
std::vector<Silhouette> OutdoorSilhouettes();
std::vector<Silhouette> EverydaySilhouettes();
std::vector<Silhouette> WildSilhouettes();
std::vector<Silhouette> RoomSilhouettes();
std::vector<Silhouette> SymbolSilhouettes();
std::vector<Silhouette> NightSilhouettes();

// Resting rotations shared by the families.
namespace rest {
inline constexpr engine::Vec3 kUpright{0, 0, 0};
// A slab modelled facing -Z laid face up, its top towards the top of the
// screen; a thing modelled standing laid on its back, so that its front (its
// outline as a picture book draws it) shows from above.
inline constexpr engine::Vec3 kFaceUp{90, 0, 0};
// Upright, tipped towards the viewer so the top and the front both show.
inline constexpr engine::Vec3 kTipped{35, 0, 0};
// A long thing modelled along +Y laid down across the screen's diagonal.
inline constexpr engine::Vec3 kLyingDiagonal{90, 0, -40};
}  // namespace rest

}  // namespace game::content
