// The browser's settings table, run here on the desktop's file system.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/log/log_capture.h"
#include "engine/store/file_io.h"
#include "engine/store/settings_table.h"
#include "tests/engine/store/temp_dir.h"

namespace engine {
namespace {

using namespace std::string_literals;
using OpenResult = SettingsTable::OpenResult;

// Gives each test a folder and a file path, but writes nothing: the first opening finds no file,
// which counts as an empty table.
class PackedSettingsTableTest : public ::testing::Test {
protected:
    // Checks the result of opening and adds the table's own error text if it differs. The table is
    // returned even when Broken was expected, so that a test can go on to move the file aside.
    std::unique_ptr<SettingsTable> Open(OpenResult expected = OpenResult::Opened) {
        auto table = MakePackedSettingsTable();
        EXPECT_EQ(table->Open(file_), expected) << table->Error();
        return table;
    }

    testing::TempDir dir_;
    // Built from dir_, so it has to be declared after it.
    std::filesystem::path file_ = dir_ / "settings.db";
};

TEST_F(PackedSettingsTableTest, EveryValueComesBackWithItsTypeAndBytesAfterReopening) {
    // The values are chosen to be easy to mix up or cut short: 3.0 could be packed as a whole
    // number, a NUL could end a text early, and the last key is not valid UTF-8.
    const struct {
        std::string key;
        StoredValue value;
    } kValues[] = {
        {"int-max", std::int64_t{std::numeric_limits<int>::max()}},
        {"int-min", std::int64_t{std::numeric_limits<int>::min()}},
        {"whole float", 3.0},
        {"float-small", double{0.1f}},
        {"text", "2026-12-23 01:45:01"s},
        {"not UTF-8", "a\0b\xff"s},
        {"empty", ""s},
        {"a\0b"s, std::int64_t{7}},
        {"星の数", std::int64_t{8}},
        {"\xc3(", "broken key"s},
    };
    {
        auto table = Open();
        for (const auto& [key, value] : kValues) EXPECT_TRUE(table->Write(key, value)) << key;
    }
    // The first table is gone by now, so these values are read back from the file.
    auto table = Open();
    for (const auto& [key, value] : kValues) {
        const std::optional<StoredValue> read = table->Read(key);
        // Ends the test before an empty optional would be dereferenced below.
        ASSERT_TRUE(read) << key;
        // The index says which type the variant holds, so 3.0 that came back as the integer 3 is
        // reported as a change of type.
        EXPECT_EQ(read->index(), value.index()) << key << ": the type changed";
        EXPECT_EQ(*read, value) << key;
    }
    EXPECT_FALSE(table->Read("a")) << "a key with a NUL byte must not match its prefix";
}

TEST_F(PackedSettingsTableTest, DeletionsLastLikeWrites) {
    {
        auto table = Open();
        table->Write("kept", std::int64_t{1});
        table->Write("gone", std::int64_t{2});
        EXPECT_TRUE(table->Delete("gone"));
        // As in the other store, deleting a key that is not there succeeds.
        EXPECT_TRUE(table->Delete("never there"));
    }
    {
        auto table = Open();
        EXPECT_TRUE(table->Read("kept"));
        EXPECT_FALSE(table->Read("gone"));
        EXPECT_TRUE(table->DeleteAll());
    }
    EXPECT_FALSE(Open()->Read("kept"));
}

TEST_F(PackedSettingsTableTest, AFileThatIsNotATableIsBrokenAndCanBeMovedAside) {
    // The two contents differ in kind: one is plain text, the other well-formed packed data with
    // the wrong type at the top.
    for (const std::string& content : {"not packed at all"s, "\x93\x01\x02\x03"s /* a list, not a map */}) {
        ASSERT_TRUE(WriteFileAtomic(file_, content));
        auto table = Open(OpenResult::Broken);
        EXPECT_FALSE(table->Error().empty());
        // The path returned is where the content went. The original name is free afterwards, so
        // the next round can write its own file there.
        const std::optional<std::filesystem::path> aside = table->MoveAside(file_, std::chrono::system_clock::now());
        ASSERT_TRUE(aside);
        EXPECT_EQ(ReadFile(*aside), content);
        EXPECT_FALSE(FileExists(file_));
    }
}

// A write returned is a write kept: one that cannot reach the file is
// refused and leaves the table as the file has it.
TEST_F(PackedSettingsTableTest, AWriteTheFileCannotTakeIsRefusedAndNotSeen) {
    auto table = MakePackedSettingsTable();
    // Opening succeeds although the folder is missing, since a file that is absent reads as an
    // empty table. The trouble appears only at the first write.
    ASSERT_EQ(table->Open(dir_ / "no such folder" / "settings.db"), OpenResult::Opened);
    LogCapture log;
    EXPECT_FALSE(table->Write("coins", std::int64_t{50}));
    // The refused value must not stay in memory either, or the game would see coins that are gone
    // after a restart.
    EXPECT_FALSE(table->Read("coins"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write \"coins\""));
}

TEST_F(PackedSettingsTableTest, WithoutAFileItKeepsValuesInMemoryOnly) {
    auto table = MakePackedSettingsTable();
    // An empty path asks for a table without a file: writes succeed and can be read back, and the
    // test's folder stays empty.
    ASSERT_EQ(table->Open({}), OpenResult::Opened);
    EXPECT_TRUE(table->Write("coins", std::int64_t{50}));
    EXPECT_EQ(table->Read("coins"), StoredValue{std::int64_t{50}});
    EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
}

}  // namespace
}  // namespace engine
