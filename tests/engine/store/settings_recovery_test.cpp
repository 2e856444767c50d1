/*
 * Damages a settings database in several ways, opens it again and checks what the player gets: the
 * last backup if it is sound, otherwise an empty store that works. The usual path is to write a
 * store, let it close, change bytes of its file, open it under a LogCapture and close it before
 * looking at the disk. The fixtures share a temporary folder and a clock that stands still, so a
 * broken file goes to a known name. Tests that break the store in a loop must remove that copy
 * between rounds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The time in the name is FixedNow in UTC, written as date and time of day; a different clock
// value needs a different name here.
constexpr const char* kAsideName = "settings.db.corrupt-20261223-014501";

class SettingsRecoveryTest : public ::testing::Test {
protected:
    fs::path DbFile() const { return dir_ / "settings.db"; }
    // Each call makes a new store over the same folder. A result that is not kept is destroyed at
    // the end of the statement, which closes the store again.
    std::unique_ptr<SettingsStore> Open() { return std::make_unique<SettingsStore>(folder_, FixedNow); }

    // A real store with enough rows to span many pages, closed cleanly.
    void WriteRealStore() {
        // 400 values of 100 bytes make 40000 bytes, close to ten pages of 4096 before keys and
        // overhead are counted.
        auto store = Open();
        for (int i = 0; i < 400; ++i) store->SetString("key " + std::to_string(i), std::string(100, 'v'));
    }

    // Opening must set the broken file aside, say so once at error level
    // (start-up keeps only errors) and give a working, empty, persistent store.
    void ExpectMovedAsideAndReplaced(const std::string& brokenContent) {
        // Capturing starts after the caller has damaged the file, so the counts below cover the
        // opening alone.
        LogCapture log;
        {
            // The block closes the store before the files are compared and the store is opened
            // again.
            auto store = Open();
            EXPECT_FALSE(store->InMemory());
            // WriteRealStore writes this key, so its absence shows that the new store was not
            // filled from the broken one.
            EXPECT_FALSE(store->HasKey("key 1"));
            EXPECT_TRUE(store->SetInt("fresh", 5));
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
        EXPECT_TRUE(log.Contains(LogLevel::Error, kAsideName)) << log.Dump();
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << log.Dump();
        EXPECT_EQ(testing::ReadText(dir_ / kAsideName), brokenContent);
        // Read by another store object, so the value must have come from the file.
        EXPECT_EQ(Open()->GetInt("fresh"), 5);
    }

    testing::TempDir dir_;
    // Must stay below dir_: members are initialised in the order they are declared, and this one
    // needs the path.
    DataFolder folder_{dir_.Path()};
};

TEST_F(SettingsRecoveryTest, GarbageFileIsMovedAsideAndReplaced) {
    std::string garbage;
    // A fixed pattern instead of random bytes, so a failure can be repeated exactly.
    for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919) % 251);
    testing::WriteText(DbFile(), garbage);
    ExpectMovedAsideAndReplaced(garbage);
}

TEST_F(SettingsRecoveryTest, TruncatedStoreIsMovedAsideAndReplaced) {
    WriteRealStore();
    const auto fullSize = fs::file_size(DbFile());
    // Large enough for the four cuts to differ: 60 bytes end inside SQLite's 100-byte file header,
    // 4196 just inside the second page, then come half the file and all but the last page.
    ASSERT_GT(fullSize, 16 * 1024u);
    for (const auto size : {std::uintmax_t{60}, std::uintmax_t{4096 + 100}, fullSize / 2, fullSize - 4096}) {
        SCOPED_TRACE(size);
        // The previous round removed both files, so each cut starts from a full store.
        WriteRealStore();
        fs::resize_file(DbFile(), size);
        const std::string truncated = testing::ReadText(DbFile());
        ExpectMovedAsideAndReplaced(truncated);
        // The clock stands still, so the next broken file needs this name free; otherwise its copy
        // would get a suffix and the comparison would read the old one.
        fs::remove(dir_ / kAsideName);
        fs::remove(DbFile());
    }
}

TEST_F(SettingsRecoveryTest, ADamagedPageInsideIsFoundAtOpening) {
    WriteRealStore();
    std::string content = testing::ReadText(DbFile());
    // Overwrites bytes 12288 to 16383, the whole fourth page. The file header and the length stay
    // right, so the damage shows only if opening looks inside the pages.
    for (std::size_t i = 3 * 4096; i < 4 * 4096; ++i) content[i] = static_cast<char>(i * 31);
    testing::WriteText(DbFile(), content);
    ExpectMovedAsideAndReplaced(content);
}

TEST_F(SettingsRecoveryTest, AStaleJournalBesideTheBrokenFileDoesNotReachTheNewStore) {
    testing::WriteText(DbFile(), std::string(3000, 'x'));
    // SQLite looks for a journal under the database's name plus "-wal", so one left here would be
    // taken for the new store's own.
    testing::WriteText(dir_ / "settings.db-wal", std::string(5000, 'j'));
    ExpectMovedAsideAndReplaced(std::string(3000, 'x'));
}

TEST_F(SettingsRecoveryTest, ASecondBreakageInTheSameSecondKeepsTheFirstCopy) {
    testing::WriteText(DbFile(), std::string(3000, 'a'));
    // Opens and closes at once, which is enough to set the broken file aside and put a new one in
    // its place.
    Open();
    fs::remove(DbFile());
    fs::remove(dir_ / "settings.db-wal");
    testing::WriteText(DbFile(), std::string(3000, 'b'));
    Open();
    EXPECT_EQ(testing::ReadText(dir_ / kAsideName), std::string(3000, 'a'));
    // Both copies have the same second in their names; the later one gets "-2" and does not
    // overwrite the first.
    EXPECT_EQ(testing::ReadText(dir_ / (std::string(kAsideName) + "-2")), std::string(3000, 'b'));
}

// What a player's store holds, as the backup of the last won level has it.
const std::pair<const char*, int> kProgress[] = {{"Level-Index", 12},   {"LOCALKEY_COINS", 250},
                                                 {"LOCALKEY_TOTAL_COINS", 900}, {"CanPick-Level", 15},
                                                 {"CanPick-Star", 1000}, {"NO_AD_COUNT", 2}};

// Adds a backup to the fixture. The coins differ between the two files, 250 in the backup and 260
// in the store, so the value read tells which file it came from.
class SettingsBackupTest : public SettingsRecoveryTest {
protected:
    // The progress in the store and its backup, then a later change the
    // backup does not have; closed cleanly.
    void WriteStoreAndBackup() {
        // The store closes when this function returns, so callers can read and damage the file
        // directly.
        auto store = Open();
        for (auto [key, value] : kProgress) store->SetInt(key, value);
        store->SetString("TimeOutDailyKey", "2026-12-23 01:45:01");
        ASSERT_TRUE(store->Backup());
        store->SetInt("LOCALKEY_COINS", 260);
    }
    // Every key reads what the backup holds (the main file, when it was
    // read, holds the same apart from the later coins).
    void ExpectProgress(SettingsStore& store, bool restored) {
        for (auto [key, value] : kProgress) {
            const int expected = std::string_view(key) == "LOCALKEY_COINS" && !restored ? 260 : value;
            // The default of -1 matches none of the stored values, so a missing key cannot pass
            // for a real one.
            EXPECT_EQ(store.GetInt(key, -1), expected) << key;
        }
        EXPECT_EQ(store.GetString("TimeOutDailyKey"), "2026-12-23 01:45:01");
    }
    fs::path BackupFile() const { return dir_ / "settings.db.bak"; }
};

TEST_F(SettingsBackupTest, ADamagedStoreIsReplacedByItsBackupWithAnErrorLine) {
    WriteStoreAndBackup();
    const std::string sound = testing::ReadText(DbFile());
    struct Case {
        const char* what;
        std::string content;
    };
    // Rows fill a page from its end.
    std::string rowsDamaged = sound;
    // Changes 100 bytes near the end of the last page, where the rows lie, and leaves the file
    // header and the length as they were.
    for (std::size_t i = sound.size() - 120; i < sound.size() - 20; ++i) rowsDamaged[i] = static_cast<char>(i * 31);
    const Case cases[] = {
        {"garbage", std::string(8192, 'g')},
        {"cut short", sound.substr(0, 4096 + 100)},
        {"rows damaged", rowsDamaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::WriteText(DbFile(), c.content);
        LogCapture log;
        {
            auto store = Open();
            // Coins of 250 show that the backup was read; 260 would mean the damaged file was
            // still in use.
            ExpectProgress(*store, true);
            EXPECT_FALSE(store->InMemory());
            store->SetInt("after", 1);
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "restored its backup")) << log.Dump();
        EXPECT_EQ(testing::ReadText(dir_ / kAsideName), c.content);
        EXPECT_EQ(Open()->GetInt("after"), 1) << "the restored store is the one written to";
        // Frees the name for the next round, which gets the same one from the fixed clock.
        fs::remove(dir_ / kAsideName);
        testing::WriteText(DbFile(), sound);
    }
}

TEST_F(SettingsBackupTest, WithNoSoundBackupTheStoreStartsEmptyAndSaysWhatIsLost) {
    WriteStoreAndBackup();
    // With the backup spoilt as well, neither file can supply the progress.
    testing::WriteText(BackupFile(), "not a store");
    testing::WriteText(DbFile(), std::string(8192, 'g'));
    LogCapture log;
    auto store = Open();
    EXPECT_FALSE(store->HasKey("Level-Index"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the level reached, the coins and the chests it held are lost")) << log.Dump();
    EXPECT_EQ(testing::ReadText(BackupFile()), "not a store") << "kept for support";
}

// One flipped byte anywhere in the rows' page (its header, its cell
// pointers, its cells; the free space between holds nothing) must never make
// a key read as missing, as another type or as another value: the checksums
// find it and the backup takes over, or the flip touched nothing that is read.
TEST_F(SettingsBackupTest, AFlippedByteInTheRowsIsNeverReadAsADefault) {
    {
        // Nothing is changed after the backup here, so both files hold 250 coins and the same
        // expectations fit whether a flip leads to a restore or not.
        auto store = Open();
        for (auto [key, value] : kProgress) store->SetInt(key, value);
        store->SetString("TimeOutDailyKey", "2026-12-23 01:45:01");
        ASSERT_TRUE(store->Backup());
    }
    const std::string sound = testing::ReadText(DbFile());
    ASSERT_EQ(sound.size(), 8192u) << "the schema page, then the rows' page";
    constexpr std::size_t kPage = 4096;
    // Reads from the second page. The cast to unsigned keeps a byte above 127 from turning
    // negative and spoiling the shifts below.
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(sound[kPage + at]); };
    // In SQLite's page header, bytes 3 and 4 hold the number of cells and bytes 5 and 6 the start
    // of the cell contents, high byte first: 0 and 7 mean 7 cells.
    const std::size_t cells = byte(3) << 8 | byte(4), content = byte(5) << 8 | byte(6);
    ASSERT_GT(cells, 5u);
    std::vector<std::size_t> used;
    // A leaf page starts with an 8-byte header followed by 2 bytes for each cell pointer, so 7
    // cells use bytes 0 to 21.
    for (std::size_t at = 0; at < 8 + 2 * cells; ++at) used.push_back(kPage + at);
    for (std::size_t at = content; at < kPage; ++at) used.push_back(kPage + at);
    int restored = 0;
    for (const std::size_t at : used) {
        std::string flipped = sound;
        // XOR with a bit that is set changes the byte whatever its value, so no round tests an
        // unchanged file.
        flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
        testing::WriteText(DbFile(), flipped);
        LogCapture log;
        {
            SCOPED_TRACE("byte " + std::to_string(at));
            auto store = Open();
            ExpectProgress(*store, true);
        }
        // Not every flip has to cause a restore, so the rounds that logged an error are counted.
        // The minimum below keeps the test from passing when no damage is noticed at all.
        if (log.Count(LogLevel::Error) > 0) ++restored;
        // Without a copy to remove this does nothing, since removing a missing file is no error
        // for std::filesystem.
        fs::remove(dir_ / kAsideName);
    }
    EXPECT_GT(restored, 50) << "the rows' bytes are found damaged";
}

TEST_F(SettingsRecoveryTest, AnEmptyFileIsAValidEmptyStore) {
    // SQLite takes a file of zero length for a new database, so nothing is moved aside and nothing
    // is logged.
    testing::WriteText(DbFile(), "");
    LogCapture log;
    auto store = Open();
    EXPECT_TRUE(store->SetInt("a", 1));
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(log.Entries().size(), 0u) << log.Dump();
}

}  // namespace
}  // namespace engine
