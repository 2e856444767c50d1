#include "app/look_alike.h"

#include <algorithm>
#include <cmath>

#include "app/model_recipes.h"

namespace app {

namespace {

// Two colours this far apart (0–255 channels, weighted below) share nothing;
// the palette's nearest neighbours sit 100–200 apart.
constexpr double kColourFar = 250;
// How much of the likeness the colour carries; the silhouette the rest.
constexpr double kColourShare = 0.55;
// Different silhouettes of a similar footprint still look a little alike.
constexpr double kOtherSilhouette = 0.35;

// The "red mean" weighting of RGB distance: close to perceived difference,
// and only a square root, so every build computes the same value.
double ColourDistance(engine::Color a, engine::Color b) {
    double r1 = a.r * 255.0, r2 = b.r * 255.0;
    double dr = r1 - r2, dg = (a.g - b.g) * 255.0, db = (a.b - b.b) * 255.0;
    double mean = (r1 + r2) / 2;
    return std::sqrt((2 + mean / 256) * dr * dr + 4 * dg * dg + (2 + (255 - mean) / 256) * db * db);
}

}  // namespace

double ColourAndSilhouette::Likeness(std::string_view modelA, std::string_view modelB) const {
    if (modelA == modelB) return 1.0;
    const auto* a = FindModelRecipe(modelA);
    const auto* b = FindModelRecipe(modelB);
    if (!a || !b) return 0.0;
    double colour = std::clamp(1.0 - ColourDistance(a->color, b->color) / kColourFar, 0.0, 1.0);
    double shape = a->silhouette == b->silhouette
                       ? 1.0
                       : kOtherSilhouette * std::min(a->size, b->size) / std::max({a->size, b->size, 1e-3f});
    return kColourShare * colour + (1 - kColourShare) * shape;
}

const LookAlike& DefaultLookAlike() {
    static const ColourAndSilhouette measure;
    return measure;
}

}  // namespace app
