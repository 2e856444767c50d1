// What the bots' look-alike measure promises, whichever measure it is.
#include <gtest/gtest.h>

#include <string>

#include "app/look_alike.h"
#include "game/content/model_table.h"

namespace {

using game::content::ModelRecipe;

// Two models of the table: the same silhouette in another colour, and one
// of another silhouette and far colour.
struct Trio {
    const ModelRecipe* model = nullptr;
    const ModelRecipe* sibling = nullptr;
    const ModelRecipe* stranger = nullptr;
};

Trio FindTrio() {
    const auto& table = game::content::ModelTable();
    Trio trio;
    for (const ModelRecipe& a : table)
        for (const ModelRecipe& b : table)
            if (&a != &b && a.silhouette == b.silhouette && a.colorName != b.colorName) {
                trio.model = &a;
                trio.sibling = &b;
                for (const ModelRecipe& c : table)
                    if (c.silhouette != a.silhouette && c.colorName != a.colorName && c.colorName != b.colorName) {
                        trio.stranger = &c;
                        return trio;
                    }
            }
    return trio;
}

TEST(LookAlike, SameModelIsOneUnknownIsNothingAndSiblingsOutrankStrangers) {
    const app::LookAlike& measure = app::DefaultLookAlike();
    Trio t = FindTrio();
    ASSERT_TRUE(t.model && t.sibling && t.stranger);
    EXPECT_DOUBLE_EQ(measure.Likeness(t.model->name, t.model->name), 1.0);
    EXPECT_EQ(measure.Likeness(t.model->name, "noSuchModel"), 0.0);
    double sibling = measure.Likeness(t.model->name, t.sibling->name);
    double stranger = measure.Likeness(t.model->name, t.stranger->name);
    EXPECT_DOUBLE_EQ(sibling, measure.Likeness(t.sibling->name, t.model->name));
    EXPECT_LT(sibling, 1.0);
    EXPECT_GT(sibling, stranger) << t.model->name << " / " << t.sibling->name << " / " << t.stranger->name;
    EXPECT_GE(stranger, 0.0);
    // Across the table, never out of range and never 1 for two models.
    const auto& table = game::content::ModelTable();
    for (std::size_t i = 0; i + 1 < table.size(); i += 7) {
        double l = measure.Likeness(table[i].name, table[i + 1].name);
        EXPECT_GE(l, 0.0);
        EXPECT_LT(l, 1.0) << table[i].name << " / " << table[i + 1].name;
    }
}

}  // namespace
