#include "game/content/look_alike/likeness.h"

#include <algorithm>
#include <bit>

#include "game/content/look_alike/color_difference.h"

namespace game::content {

double Likeness::NearestColor() const { return *std::min_element(color.begin(), color.end()); }

bool BreaksTheRule(const Likeness& l) { return l.outline >= kAlikeOutline && l.NearestColor() < kFarColor; }

namespace {

// The best fit of b's turns to a as it lies.
float BestFit(const TopView& a, const TopView& b) {
    const TopView::Mask& fixed = a.Upright();
    int fixedCount = a.counts.front();
    float best = 0;
    for (std::size_t k = 0; k < b.masks.size(); ++k) {
        const TopView::Mask& m = b.masks[k];
        int both = 0;
        for (std::size_t w = 0; w < fixed.size(); ++w) both += std::popcount(fixed[w] & m[w]);
        int either = fixedCount + b.counts[k] - both;
        if (either > 0) best = std::max(best, static_cast<float>(both) / static_cast<float>(either));
    }
    return best;
}

}  // namespace

// Either way round: the turned masks are resampled, so the two fits differ
// by a hair, and the pair must not depend on which comes first.
float OutlineLikeness(const TopView& a, const TopView& b) { return std::max(BestFit(a, b), BestFit(b, a)); }

double ColorDistance(const TopView& a, const TopView& b, Vision v) {
    auto i = static_cast<std::size_t>(v);
    return Ciede2000(a.seen[i], b.seen[i]);
}

Likeness Compare(const TopView& a, const TopView& b) {
    Likeness l;
    l.outline = OutlineLikeness(a, b);
    for (Vision v : kVisions) l.color[static_cast<std::size_t>(v)] = ColorDistance(a, b, v);
    return l;
}

}  // namespace game::content
