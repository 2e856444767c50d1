#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/content/look_alike/likeness.h"
#include "game/content/look_alike/top_view.h"
#include "game/content/model_table.h"

namespace game::content {

// A pickable model (an item model or a prop model) and its top view.
struct ModelView {
    std::string name;
    TopView view;
};

// The recipe's model as the board shows it.
TopView ViewOf(const ModelRecipe& recipe);

// Every pickable model: the item table in its order, then the props.
// Building them takes a few hundred milliseconds: build once, keep them.
std::vector<ModelView> PickableModelViews();

// The named model's view (a template's name, "(Clone)" or not), or null.
// How alike two models look: Compare(FindView(v, a)->view, FindView(v, b)->view).
const ModelView* FindView(const std::vector<ModelView>& views, std::string_view name);

struct ModelPair {
    std::size_t a = 0, b = 0;  // indices into the views, a < b
    Likeness likeness;
};

// The pairs that break the content's rule (BreaksTheRule), in index order.
std::vector<ModelPair> RuleBreakingPairs(const std::vector<ModelView>& views);

// For each model the other whose outline is most like its own (the closer
// colour breaking a tie), as a pair with that model first in `a`.
std::vector<ModelPair> NearestLookAlikes(const std::vector<ModelView>& views);

}  // namespace game::content
