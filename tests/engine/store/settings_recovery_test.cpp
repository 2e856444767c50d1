/*
 * Damages the settings file in several ways and checks that opening a store still succeeds. Each
 * test writes a broken settings.db, then opens a SettingsStore on the same folder with a fixed
 * clock, which makes the name of the set-aside copy predictable. The shared helper checks the
 * copy, the log and the new store, and it opens the store twice to show that the new file really
 * keeps its values.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/log_capture.h"
#include "engine/store/data_folder.h"
#include "engine/store/settings_store.h"
#include "tests/engine/store/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// 2026-12-23 01:45:01 UTC.
std::chrono::system_clock::time_point FixedNow() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1797990301));
}

// The file name followed by the time from FixedNow in UTC, as date and time of day.
constexpr const char* kAsideName = "settings.db.corrupt-20261223-014501";

class SettingsRecoveryTest : public ::testing::Test {
protected:
    fs::path DbFile() const { return dir_ / "settings.db"; }
    std::unique_ptr<SettingsStore> Open() { return std::make_unique<SettingsStore>(folder_, FixedNow); }

    // A real store with enough rows to span many pages, closed cleanly.
    void WriteRealStore() {
        auto store = Open();
        // The values alone take 400 * 100 = 40000 bytes, well above the 16 KiB that the truncation
        // test asks for. The store closes when this function returns, so the file can then be
        // changed.
        for (int i = 0; i < 400; ++i) store->SetString("key " + std::to_string(i), std::string(100, 'v'));
    }

    // Opening must set the broken file aside, warn once and give a working,
    // empty, persistent store.
    void ExpectMovedAsideAndReplaced(const std::string& brokenContent) {
        // The capture starts before opening because the warning is logged while the store is
        // constructed. The inner block closes the store before the files are read and the store is
        // opened again.
        LogCapture log;
        {
            auto store = Open();
            EXPECT_FALSE(store->InMemory());
            // WriteRealStore wrote this key, so finding it would mean that old content had leaked
            // into the new store.
            EXPECT_FALSE(store->HasKey("key 1"));
            EXPECT_TRUE(store->SetInt("fresh", 5));
        }
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << log.Dump();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, kAsideName)) << log.Dump();
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
        EXPECT_EQ(testing::ReadText(dir_ / kAsideName), brokenContent);
        EXPECT_EQ(Open()->GetInt("fresh"), 5);
    }

    testing::TempDir dir_;
    // Declared after dir_ because it is initialised from dir_.Path().
    DataFolder folder_{dir_.Path()};
};

TEST_F(SettingsRecoveryTest, GarbageFileIsMovedAsideAndReplaced) {
    std::string garbage;
    // Gives a repeatable mix of bytes: 0, 138, 25 and so on, repeating after 251 bytes because 251
    // is prime.
    for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919) % 251);
    testing::WriteText(DbFile(), garbage);
    ExpectMovedAsideAndReplaced(garbage);
}

TEST_F(SettingsRecoveryTest, TruncatedStoreIsMovedAsideAndReplaced) {
    WriteRealStore();
    const auto fullSize = fs::file_size(DbFile());
    ASSERT_GT(fullSize, 16 * 1024u);
    // The cuts leave 60 bytes, 4196 bytes, half the file and all but the last 4096 bytes. In the
    // longer ones the start of the file is intact, so checking only the start would not find the
    // damage.
    for (const auto size : {std::uintmax_t{60}, std::uintmax_t{4096 + 100}, fullSize / 2, fullSize - 4096}) {
        SCOPED_TRACE(size);
        WriteRealStore();
        fs::resize_file(DbFile(), size);
        const std::string truncated = testing::ReadText(DbFile());
        ExpectMovedAsideAndReplaced(truncated);
        // With this copy still in place the next round would store its own under a name ending in
        // "-2", and the helper would read the wrong one.
        fs::remove(dir_ / kAsideName);
        fs::remove(DbFile());
    }
}

TEST_F(SettingsRecoveryTest, ADamagedPageInsideIsFoundAtOpening) {
    WriteRealStore();
    std::string content = testing::ReadText(DbFile());
    // Overwrites bytes 12288 to 16383 and leaves the size and the start of the file as they were.
    for (std::size_t i = 3 * 4096; i < 4 * 4096; ++i) content[i] = static_cast<char>(i * 31);
    testing::WriteText(DbFile(), content);
    ExpectMovedAsideAndReplaced(content);
}

TEST_F(SettingsRecoveryTest, AStaleJournalBesideTheBrokenFileDoesNotReachTheNewStore) {
    testing::WriteText(DbFile(), std::string(3000, 'x'));
    // This is the name SQLite gives the write-ahead log of settings.db. Left in place, it would
    // sit beside the new database as if it belonged to it.
    testing::WriteText(dir_ / "settings.db-wal", std::string(5000, 'j'));
    ExpectMovedAsideAndReplaced(std::string(3000, 'x'));
}

TEST_F(SettingsRecoveryTest, ASecondBreakageInTheSameSecondKeepsTheFirstCopy) {
    testing::WriteText(DbFile(), std::string(3000, 'a'));
    // The temporary store is destroyed at the end of the statement, so the file is closed before
    // the next lines remove it.
    Open();
    fs::remove(DbFile());
    // Removing a file that does not exist is not an error here; the call just returns false.
    fs::remove(dir_ / "settings.db-wal");
    testing::WriteText(DbFile(), std::string(3000, 'b'));
    Open();
    EXPECT_EQ(testing::ReadText(dir_ / kAsideName), std::string(3000, 'a'));
    EXPECT_EQ(testing::ReadText(dir_ / (std::string(kAsideName) + "-2")), std::string(3000, 'b'));
}

TEST_F(SettingsRecoveryTest, AnEmptyFileIsAValidEmptyStore) {
    testing::WriteText(DbFile(), "");
    LogCapture log;
    auto store = Open();
    EXPECT_TRUE(store->SetInt("a", 1));
    EXPECT_EQ(store->GetInt("a"), 1);
    // No warning means that the empty file was used as it was and not set aside.
    EXPECT_EQ(log.Entries().size(), 0u) << log.Dump();
}

}  // namespace
}  // namespace engine
