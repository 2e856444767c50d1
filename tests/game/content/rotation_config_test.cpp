/*
 * Checks that the text from RotationConfigText agrees with the committed resource and with the
 * resting angles in the model tables, and that it can be written to disk. Parse turns the text
 * into a map from model name to angles and gives nullopt for a line it can't read, so the row test
 * stops at once instead of comparing half a table. The tests share no state, and the one that
 * writes works in a folder under the system's temporary directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/store/file_io.h"
#include "engine/store/resources.h"
#include "game/content/model_table.h"
#include "game/content/prop_models.h"
#include "game/content/rotation_config.h"

namespace game::content {
namespace {

// Reads the table the way the game does: split at ',', each piece's value
// after its first ':' (up to a second ':'), "}" dropped from the last.
std::optional<std::map<std::string, engine::Vec3>> Parse(const std::string& text) {
    std::map<std::string, engine::Vec3> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        std::string pieces[4];
        std::size_t from = 0;
        for (int i = 0; i < 4; ++i) {
            std::size_t comma = line.find(',', from);
            // Only the first three pieces must end at a comma; the fourth takes the rest of the
            // line.
            if (i < 3 && comma == std::string::npos) return std::nullopt;
            std::string piece = line.substr(from, i < 3 ? comma - from : std::string::npos);
            from = comma + 1;
            std::size_t colon = piece.find(':');
            if (colon == std::string::npos) return std::nullopt;
            std::string value = piece.substr(colon + 1);
            // Without a second ':' the find gives npos and substr keeps the whole value.
            value = value.substr(0, value.find(':'));
            if (i == 3) std::erase(value, '}');
            pieces[i] = value;
        }
        // std::stoi throws when there are no digits or the number overflows, and stops at the
        // first other character, so "90.5" would read as 90.
        try {
            engine::Vec3 angles{float(std::stoi(pieces[1])), float(std::stoi(pieces[2])), float(std::stoi(pieces[3]))};
            if (!rows.emplace(pieces[0], angles).second) return std::nullopt;  // names are unique
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return rows;
}

TEST(RotationConfig, CommittedResourceIsWhatTheTablesGive) {
    std::optional<std::string> committed = engine::Resources::ReadText("rotationConfig");
    ASSERT_TRUE(committed) << "assets/" << kRotationConfigFile << " is missing";
    EXPECT_EQ(*committed, RotationConfigText())
        << "the model tables changed: rewrite the file with `content_tool --write-rotation-config assets`";
}

TEST(RotationConfig, EveryPickableModelHasItsRestingRow) {
    std::optional<std::map<std::string, engine::Vec3>> rows = Parse(RotationConfigText());
    ASSERT_TRUE(rows) << "a line does not read";
    std::vector<ModelRecipe> all = ModelTable();
    for (ModelRecipe& p : PropModels()) all.push_back(std::move(p));
    // Equal counts catch a row that belongs to no model, which the lookups below can't see.
    EXPECT_EQ(rows->size(), all.size());
    for (const ModelRecipe& m : all) {
        auto it = rows->find(m.name);
        ASSERT_NE(it, rows->end()) << m.name << " has no row";
        EXPECT_EQ(it->second, m.rest) << m.name;
    }
}

TEST(RotationConfig, WritesTheFileWhole) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "pm_rotation_config_test";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(WriteRotationConfig(dir));
    EXPECT_EQ(engine::ReadFile(dir / kRotationConfigFile), RotationConfigText());
    // These parent folders were never created, so the write has to report failure.
    EXPECT_FALSE(WriteRotationConfig(dir / "missing" / "folder"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::content
