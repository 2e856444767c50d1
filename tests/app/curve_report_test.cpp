// The curve section of the levels document and its image.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/curve_report.h"
#include "app/design_check.h"
#include "app/level_records.h"
#include "engine/gfx/png_file.h"
#include "engine/store/file_io.h"

namespace {

// Gives the test a folder under the temporary directory, named by process id so that parallel runs
// do not share it, with the subfolders for the played records and the document's image.
class CurveReport : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("pm_curve_report_" + std::to_string(getpid()));
        // Clears what an earlier process with the same id may have left.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "played");
        std::filesystem::create_directories(folder / "docs" / "img");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(CurveReport, ReplacesOnlyTheSectionAndDrawsEveryTable) {
    // The image lies below the document's folder, which is why the link checked later is the
    // relative img/curve.png.
    const std::filesystem::path doc = folder / "docs" / "levels.md", image = folder / "docs" / "img" / "curve.png";
    ASSERT_TRUE(engine::WriteFileAtomic(doc, "# Levels\n\nbefore\n<!-- curve:begin -->\nold\n<!-- curve:end -->\nafter\n"));
    // One run played; the others come from the physics-free board.
    auto rows = game::DesignLevelTable(game::LevelTableStyle::Brisk);
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "played" / "brisk-average.tsv",
                                        app::WriteLevelRecords(app::SimulateTable(rows, app::AveragePlayer(), 7))));
    ASSERT_TRUE(app::WriteCurveReport(folder / "played", image, doc));

    std::string text = *engine::ReadFile(doc);
    // rfind from position 0 can only match at the start, so the text before the section and its
    // opening marker must be unchanged.
    EXPECT_EQ(text.rfind("# Levels\n\nbefore\n<!-- curve:begin -->", 0), 0u);
    EXPECT_NE(text.find("<!-- curve:end -->\nafter\n"), std::string::npos);
    EXPECT_EQ(text.find("old"), std::string::npos);
    EXPECT_NE(text.find("](img/curve.png)"), std::string::npos);
    for (const char* table : {"builtin", "relaxed", "standard", "brisk"})
        EXPECT_NE(text.find(std::string("#### ") + table), std::string::npos) << table;
    EXPECT_NE(text.find("differs by"), std::string::npos);  // the played run against the board

    std::optional<engine::PixelImage> png = engine::ReadPng(image);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 1200);
    // That is over 1200 rows, more than 300 for each of the four tables.
    EXPECT_GT(png->height, 4 * 300);
    // Ink on white: the panels were drawn.
    int inked = 0;
    // Pixels are four bytes each; a first byte, red, below 128 counts as ink, so white at 255 does
    // not.
    for (std::size_t i = 0; i < png->rgba.size(); i += 4) inked += png->rgba[i] < 128 ? 1 : 0;
    EXPECT_GT(inked, 10000);

    // A document without the section is left alone.
    ASSERT_TRUE(engine::WriteFileAtomic(doc, "# Levels\n"));
    // Without the markers the call returns false, and the next check wants the document byte for
    // byte as it was.
    EXPECT_FALSE(app::WriteCurveReport(folder / "played", image, doc));
    EXPECT_EQ(*engine::ReadFile(doc), "# Levels\n");
}

}  // namespace
