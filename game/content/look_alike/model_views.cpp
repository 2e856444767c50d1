/*
 * Builds the top views of the pickable models and searches them pair by pair for look-alikes. Both
 * searches visit an unordered pair once, so their work grows with the square of the number of
 * views. Their results hold indices, which mean something only against the same list in the same
 * order.
 */
#include "game/content/look_alike/model_views.h"

#include "game/content/model_meshes.h"
#include "game/content/prop_models.h"

namespace game::content {

namespace {

// Leaves outline at 0, so BreaksTheRule can't judge the result until the caller fills it in.
Likeness ColorsOnly(const TopView& a, const TopView& b) {
    Likeness l;
    for (Vision v : kVisions) l.color[static_cast<std::size_t>(v)] = ColorDistance(a, b, v);
    return l;
}

}  // namespace

TopView ViewOf(const ModelRecipe& recipe) {
    BuiltModel built = BuildModelMesh(recipe);
    return ViewFromAbove(*built.mesh, recipe.rest);
}

std::vector<ModelView> PickableModelViews() {
    std::vector<ModelView> out;
    for (const ModelRecipe& m : ModelTable()) out.push_back({m.name, ViewOf(m)});
    for (const ModelRecipe& m : PropModels()) out.push_back({m.name, ViewOf(m)});
    return out;
}

const ModelView* FindView(const std::vector<ModelView>& views, std::string_view name) {
    constexpr std::string_view kClone = "(Clone)";
    // The length test comes first because a shorter name would wrap the subtraction and make
    // substr throw. One suffix is cut: "Cube(Clone)" is looked up as "Cube".
    if (name.size() >= kClone.size() && name.substr(name.size() - kClone.size()) == kClone) name.remove_suffix(kClone.size());
    // The first match wins; the pointer is into the caller's vector and lasts only as long as its
    // elements stay put.
    for (const ModelView& v : views)
        if (v.name == name) return &v;
    return nullptr;
}

std::vector<ModelPair> RuleBreakingPairs(const std::vector<ModelView>& views) {
    std::vector<ModelPair> out;
    for (std::size_t a = 0; a < views.size(); ++a)
        for (std::size_t b = a + 1; b < views.size(); ++b) {
            // Colours first: they are cheap, and far colours settle a pair.
            Likeness l = ColorsOnly(views[a].view, views[b].view);
            // Mirrors the strict test in BreaksTheRule: a distance of exactly 25 is far enough.
            if (l.NearestColor() >= kFarColor) continue;
            l.outline = OutlineLikeness(views[a].view, views[b].view);
            if (BreaksTheRule(l)) out.push_back({a, b, l});
        }
    return out;
}

std::vector<ModelPair> NearestLookAlikes(const std::vector<ModelView>& views) {
    std::vector<ModelPair> best(views.size());
    std::vector<bool> found(views.size(), false);
    // The found flag lets the first candidate in even at outline 0. On a full tie the earlier one
    // stays.
    auto offer = [&](std::size_t self, std::size_t other, const Likeness& l) {
        ModelPair& b = best[self];
        bool better = !found[self] || l.outline > b.likeness.outline ||
                      (l.outline == b.likeness.outline && l.NearestColor() < b.likeness.NearestColor());
        if (!better) return;
        b = {self, other, l};
        found[self] = true;
    };
    for (std::size_t a = 0; a < views.size(); ++a)
        for (std::size_t b = a + 1; b < views.size(); ++b) {
            Likeness l = Compare(views[a].view, views[b].view);
            // One comparison serves both models, as OutlineLikeness gives the same answer either
            // way round. A lone view gets no offer and keeps the default pair 0, 0.
            offer(a, b, l);
            offer(b, a, l);
        }
    return best;
}

}  // namespace game::content
