/*
 * Works out the order in which item models unlock, once, and hands out a reference to the result.
 * The families' silhouettes are interleaved, expanded into one recipe per colour, and then digits
 * and letters are slotted in at fixed places. Position in the table is the unlock order, so moving
 * a family, a shape or a colour changes what players meet when. A plain recipe holds a closure
 * that adds the parts when it is called, not a finished mesh.
 */
#include "game/content/model_table.h"

#include <algorithm>

#include "game/content/text_models.h"

namespace game::content {

namespace {

constexpr std::size_t kFirstTextPlace = 24;
constexpr std::size_t kTextSpacing = 6;

// The families' shapes dealt out one from each family in turn, so
// neighbours in the table come from different families.
std::vector<Silhouette> Interleaved(const std::vector<std::vector<Silhouette>>& families) {
    std::vector<Silhouette> out;
    for (std::size_t i = 0;; ++i) {
        bool any = false;
        for (const auto& f : families)
            if (i < f.size()) {
                out.push_back(f[i]);
                any = true;
            }
        if (!any) return out;
    }
}

// One colour of every shape per round, in `shapes` order.
std::vector<ModelRecipe> PlainModels(const std::vector<Silhouette>& shapes) {
    std::size_t rounds = 0;
    for (const Silhouette& s : shapes) rounds = std::max(rounds, s.colors.size());
    std::vector<ModelRecipe> out;
    for (std::size_t round = 0; round < rounds; ++round)
        for (const Silhouette& s : shapes) {
            // A shape with fewer colours drops out of the later rounds. With one colour for
            // guitar, two for drum and three for note, round 0 yields all three, round 1 drum and
            // note, round 2 note alone.
            if (round >= s.colors.size()) continue;
            const NamedColor& c = s.colors[round];
            // Copied out of s because the closure outlives the list of shapes, which is a
            // temporary in BuildTable.
            auto build = s.build;
            engine::Color color = c.color;
            out.push_back({std::string(s.name) + std::string(c.name), std::string(s.name), std::string(c.name), color,
                           s.rest, s.size, s.finish, [build, color](ModelMesh& m) { build(m, color); }});
        }
    return out;
}

std::vector<ModelRecipe> BuildTable() {
    std::vector<ModelRecipe> plain = PlainModels(FirstSilhouettes()), later = PlainModels(LaterSilhouettes());
    plain.insert(plain.end(), std::make_move_iterator(later.begin()), std::make_move_iterator(later.end()));
    std::vector<ModelRecipe> text = TextModels(), table;
    std::size_t p = 0, t = 0;
    while (p < plain.size() || t < text.size()) {
        std::size_t place = table.size();
        // The lower bound comes first because the subtraction is unsigned: place 2 would wrap
        // round to a multiple of 6. Places 24, 30 and 36 pass.
        bool textHere = place >= kFirstTextPlace && (place - kFirstTextPlace) % kTextSpacing == 0;
        // When the plain models are used up, the remaining text follows without gaps, so neither
        // index runs past its list.
        if ((textHere && t < text.size()) || p == plain.size())
            table.push_back(std::move(text[t++]));
        else
            table.push_back(std::move(plain[p++]));
    }
    return table;
}

}  // namespace

std::vector<Silhouette> FirstSilhouettes() {
    return Interleaved({FruitSilhouettes(), SweetSilhouettes(), ToySilhouettes(), ToolSilhouettes(),
                        KitchenSilhouettes(), ShapeSilhouettes(), NatureSilhouettes(), HomeSilhouettes()});
}

std::vector<Silhouette> LaterSilhouettes() {
    return Interleaved({SeaSilhouettes(), GardenSilhouettes(), MusicSilhouettes(), ClothesSilhouettes(),
                        TravelSilhouettes(), FoodSilhouettes(), DeskSilhouettes(), AnimalSilhouettes(), SkySilhouettes(),
                        PlaySilhouettes(), StorySilhouettes(), OutdoorSilhouettes(), EverydaySilhouettes(),
                        WildSilhouettes(), RoomSilhouettes(), SymbolSilhouettes(), NightSilhouettes()});
}

std::vector<Silhouette> AllSilhouettes() {
    std::vector<Silhouette> all = FirstSilhouettes(), later = LaterSilhouettes();
    all.insert(all.end(), later.begin(), later.end());
    return all;
}

const std::vector<ModelRecipe>& ModelTable() {
    static const std::vector<ModelRecipe> table = BuildTable();
    return table;
}

}  // namespace game::content
