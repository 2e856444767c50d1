#include "app/look_alike.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/content/look_alike/model_views.h"

namespace app {

namespace {

// Outlines of two models picked at random coincide about this much; the
// likeness counts only what lies above it.
constexpr double kChanceOutline = 0.2;
// Colours this far apart (CIEDE2000) share nothing; the content keeps
// models of alike outlines at least 25 apart.
constexpr double kColourFar = 50;
// How much of the likeness the colour carries; the outline the rest.
constexpr double kColourShare = 0.55;

double Fold(const game::content::Likeness& l) {
    double outline = std::clamp((l.outline - kChanceOutline) / (1 - kChanceOutline), 0.0, 1.0);
    double colour = std::clamp(1.0 - l.Color(game::content::Vision::Normal) / kColourFar, 0.0, 1.0);
    return kColourShare * colour + (1 - kColourShare) * outline;
}

std::string_view Bare(std::string_view name) {
    constexpr std::string_view kClone = "(Clone)";
    if (name.ends_with(kClone)) name.remove_suffix(kClone.size());
    return name;
}

// Every pickable model's view, and the pairs measured so far.
class Measured {
public:
    Measured() : views_(game::content::PickableModelViews()) {
        for (std::size_t i = 0; i < views_.size(); ++i) index_.emplace(views_[i].name, i);
        pairs_.assign(views_.size() * views_.size(), -1.0f);
    }
    double Of(std::string_view a, std::string_view b) {
        auto ia = index_.find(std::string(a)), ib = index_.find(std::string(b));
        if (ia == index_.end() || ib == index_.end()) return 0.0;
        std::size_t i = std::min(ia->second, ib->second), j = std::max(ia->second, ib->second);
        float& kept = pairs_[i * views_.size() + j];
        if (kept < 0) kept = static_cast<float>(Fold(game::content::Compare(views_[i].view, views_[j].view)));
        return kept;
    }

private:
    std::vector<game::content::ModelView> views_;
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<float> pairs_;  // upper triangle; -1 not measured yet
};

}  // namespace

double TopViewLookAlike::Likeness(std::string_view modelA, std::string_view modelB) const {
    modelA = Bare(modelA);
    modelB = Bare(modelB);
    if (modelA == modelB) return 1.0;
    static Measured measured;
    return measured.Of(modelA, modelB);
}

const LookAlike& DefaultLookAlike() {
    static const TopViewLookAlike measure;
    return measure;
}

}  // namespace app
