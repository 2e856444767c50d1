/*
 * Checks what the settings store promises its callers: values keep their type and bytes, writes
 * last once they have returned, and grouped changes land together. Most tests write through one
 * store, let it go out of scope and read through a second one on the same folder, so that the
 * answer comes from the file. Kills are played out in child processes, which the parent waits for
 * before it opens the store. Two tests write the file through the lower layers, SettingsFile and
 * SqliteDatabase, to create contents that the store's own setters do not produce.
 */
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/log/log_capture.h"
#include "engine/store/data_folder.h"
#include "engine/store/settings_file.h"
#include "engine/store/sqlite_database.h"
#include "tests/engine/store/temp_dir.h"
#include "tests/support/process_faults.h"

namespace engine {
namespace {

using namespace std::string_literals;

class SettingsStoreTest : public ::testing::Test {
protected:
    // Makes a new store over the test's folder on each call; the earlier one should have gone out
    // of scope if the file is to be what is tested.
    std::unique_ptr<SettingsStore> Open() { return std::make_unique<SettingsStore>(folder_); }

    // Declared before folder_, which is initialised from its path.
    testing::TempDir dir_;
    DataFolder folder_{dir_.Path()};
};

// Keys are arbitrary text: quotes, SQL, NUL bytes and non-ASCII must all be
// plain data.
const std::string kOddKeys[] = {"Level-Index", "", "it's \"quoted\"", "x'); DROP TABLE settings; --",
                                "a\0b"s, "星の数"};

TEST_F(SettingsStoreTest, ValuesOfEachTypeSurviveReopening) {
    {
        auto store = Open();
        ASSERT_FALSE(store->InMemory());
        EXPECT_TRUE(store->SetInt("int-max", std::numeric_limits<int>::max()));
        EXPECT_TRUE(store->SetInt("int-min", std::numeric_limits<int>::min()));
        EXPECT_TRUE(store->SetFloat("float-small", 0.1f));
        EXPECT_TRUE(store->SetFloat("float-large", -3.4e38f));
        EXPECT_TRUE(store->SetString("date", "2026-12-23 01:45:01"));
        // Four bytes: a letter, a NUL, a letter and one that is not valid UTF-8. The s suffix
        // carries the length past the NUL.
        EXPECT_TRUE(store->SetString("binary-text", "a\0b\xff"s));
        EXPECT_TRUE(store->SetString("empty", ""));
        int n = 0;
        // Each key gets its own number, so two keys that fell together would show as a wrong
        // value; the one with the NUL byte is fifth and holds 5.
        for (const std::string& key : kOddKeys) EXPECT_TRUE(store->SetInt(key, ++n));
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("int-max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetInt("int-min"), std::numeric_limits<int>::min());
    // Exact equality is right here, because a float widened to a double and narrowed again comes
    // back unchanged.
    EXPECT_EQ(store->GetFloat("float-small"), 0.1f);
    EXPECT_EQ(store->GetFloat("float-large"), -3.4e38f);
    EXPECT_EQ(store->GetString("date"), "2026-12-23 01:45:01");
    EXPECT_EQ(store->GetString("binary-text"), "a\0b\xff"s);
    EXPECT_TRUE(store->HasKey("empty"));
    // A stored empty string is a value, so the default must not take its place.
    EXPECT_EQ(store->GetString("empty", "default"), "");
    int n = 0;
    for (const std::string& key : kOddKeys) EXPECT_EQ(store->GetInt(key), ++n) << key;
    // Had the key been cut at the NUL, this would give 5 and not the default of 0.
    EXPECT_EQ(store->GetInt("a"), 0) << "a key with a NUL byte must not match its prefix";
}

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefault) {
    auto store = Open();
    EXPECT_EQ(store->GetInt("Level-Index", 1), 1);
    EXPECT_EQ(store->GetFloat("volume", 0.5f), 0.5f);
    // Without a default argument a missing text reads as the empty string.
    EXPECT_EQ(store->GetString("kUDKAppsflyerMedia"), "");
    EXPECT_EQ(store->GetString("name", "guest"), "guest");
    EXPECT_FALSE(store->HasKey("Level-Index"));
}

// A known key holding another type was damaged or written wrongly: the
// default is read, but never silently.
TEST_F(SettingsStoreTest, ValuesAreReadOnlyAsTheTypeTheyWereStoredWith) {
    auto store = Open();
    store->SetInt("int", 7);
    store->SetFloat("float", 2.0f);
    store->SetString("text", "12");

    // Placed after the writes, so the log holds the lines of the six mismatched reads and nothing
    // from the set-up.
    LogCapture log;
    EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("int", "d"), "d");
    EXPECT_EQ(store->GetInt("float", -1), -1);
    EXPECT_EQ(store->GetString("float", "d"), "d");
    // "12" looks like a number and SQLite would convert it if asked; the store has to go by the
    // stored type and return the default.
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 6u) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"text\" holds a text, not an integer")) << log.Dump();

    // Writing another type replaces the value and its type.
    store->SetString("int", "seven");
    EXPECT_EQ(store->GetInt("int", -1), -1);
    EXPECT_EQ(store->GetString("int"), "seven");
}

TEST_F(SettingsStoreTest, DeletionsAreKeptAcrossReopening) {
    {
        auto store = Open();
        store->SetInt("keep", 1);
        store->SetInt("drop", 2);
        EXPECT_TRUE(store->HasKey("drop"));
        EXPECT_TRUE(store->DeleteKey("drop"));
        // True means that the key is absent afterwards, so deleting one that never existed
        // succeeds too.
        EXPECT_TRUE(store->DeleteKey("never-there"));
        EXPECT_FALSE(store->HasKey("drop"));
        EXPECT_EQ(store->GetInt("drop", -1), -1);
    }
    {
        auto store = Open();
        EXPECT_TRUE(store->HasKey("keep"));
        EXPECT_FALSE(store->HasKey("drop"));
        store->SetString("more", "x");
        EXPECT_TRUE(store->DeleteAll());
        EXPECT_FALSE(store->HasKey("keep"));
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("keep"));
    EXPECT_FALSE(store->HasKey("more"));
    // DeleteAll empties the store but leaves it usable, even after it is opened again.
    EXPECT_TRUE(store->SetInt("after", 3));
    EXPECT_EQ(store->GetInt("after"), 3);
}

TEST_F(SettingsStoreTest, AWriteSurvivesTheProcessBeingKilledRightAfter) {
    // SIGKILL runs no destructors, so nothing can be flushed on the way out and the values must
    // already have been handed over when each setter returned. The return is not reached, and the
    // death is reported as 128 + 9 = 137.
    ASSERT_EQ(pm_testing::InChild([&] {
                  // Opened inside the child, because an SQLite connection must not be carried
                  // across a fork.
                  SettingsStore store(folder_);
                  for (int i = 1; i <= 50; ++i) store.SetInt("LOCALKEY_COINS", i);
                  store.SetString("last", "written");
                  ::kill(::getpid(), SIGKILL);
                  return 0;
              }),
              128 + SIGKILL);

    auto store = Open();
    EXPECT_EQ(store->GetInt("LOCALKEY_COINS"), 50);
    EXPECT_EQ(store->GetString("last"), "written");
}

// Only another program (or damage that keeps the checksum whole) can store
// such numbers; the game's counters then stop at the edge instead of wrapping.
TEST_F(SettingsStoreTest, IntegersBeyond32BitsReadAsTheNearestThatFits) {
    {
        // SettingsFile takes 64-bit numbers, while the store's SetInt takes an int and could not
        // write these.
        SettingsFile file;
        ASSERT_EQ(file.Open(dir_ / "settings.db").result, SettingsFile::Result::Ok);
        // 2 to the power of 31 is 2147483648, one more than an int can hold, and must read as
        // 2147483647.
        ASSERT_EQ(file.Put("Level-Index", std::int64_t{1} << 31), 0);
        ASSERT_EQ(file.Put("LOCALKEY_COINS", -(std::int64_t{1} << 40)), 0);
        // Exactly the largest int: it fits, so it is read without an error, which is why two
        // errors and not three are expected below.
        ASSERT_EQ(file.Put("CanPick-Level", std::int64_t{2147483647}), 0);
    }
    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->GetInt("Level-Index"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetInt("LOCALKEY_COINS"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("CanPick-Level"), 2147483647);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Level-Index\" holds 2147483648")) << log.Dump();
}

// A chest's claim moves several keys: a kill must find all of them moved or none.
TEST_F(SettingsStoreTest, ChangesMadeTogetherSurviveAKillTogetherOrNotAtAll) {
    // Both rounds use the same folder, so the child first puts the coins back to 100 and deletes
    // the second key.
    for (const bool killBeforeTheEnd : {true, false}) {
        SCOPED_TRACE(killBeforeTheEnd ? "killed inside" : "killed right after");
        ASSERT_EQ(pm_testing::InChild([&] {
                      SettingsStore store(folder_);
                      store.SetInt("LOCALKEY_COINS", 100);
                      store.DeleteKey("CanPick-Level");
                      // Changes made inside the callback become lasting only when the outermost
                      // call finishes; the nested call must not commit its part early.
                      store.Atomically([&] {
                          store.SetInt("LOCALKEY_COINS", 117);
                          store.Atomically([&] { store.SetInt("CanPick-Level", 10); });  // joins the outer one
                          store.DeleteKey("isFirstCanOpenLevelTreasure");
                          // Strikes after both values have been set but before the outer call
                          // ends, the moment at which a store without grouping would keep them.
                          if (killBeforeTheEnd) ::kill(::getpid(), SIGKILL);
                      });
                      ::kill(::getpid(), SIGKILL);
                      return 0;
                  }),
                  128 + SIGKILL);
        auto store = Open();
        // Killed inside, the coins stay at 100 and the second key is absent; killed after, they
        // are 117 and the key is there. Any mixture means that the group was torn apart.
        EXPECT_EQ(store->GetInt("LOCALKEY_COINS"), killBeforeTheEnd ? 100 : 117);
        EXPECT_EQ(store->HasKey("CanPick-Level"), !killBeforeTheEnd);
    }
}

// Stores written before rows carried checksums are read as they are and get them.
TEST_F(SettingsStoreTest, AStoreWithoutChecksumsIsReadAndGetsThem) {
    {
        SqliteDatabase db;
        ASSERT_EQ(db.Open(dir_ / "settings.db"), 0);
        // The older table has no crc column, so opening has to add it as well as fill it.
        ASSERT_EQ(db.Exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                          "INSERT INTO settings VALUES ('Level-Index', 12), ('TimeOutDailyKey', '2026-12-23 01:45:01')"),
                  0);
    }
    LogCapture log;
    // The first opening reads the old table and the second the converted one, and both must give
    // the same value.
    EXPECT_EQ(Open()->GetInt("Level-Index"), 12);
    auto store = Open();
    EXPECT_EQ(store->GetInt("Level-Index"), 12);
    EXPECT_EQ(store->GetString("TimeOutDailyKey"), "2026-12-23 01:45:01");
    EXPECT_EQ(log.Entries().size(), 0u) << log.Dump();
    // A second connection looks at the rows directly, since the store does not show whether a row
    // has its checksum.
    SqliteDatabase db;
    ASSERT_EQ(db.Open(dir_ / "settings.db"), 0);
    SqliteStatement unchecked(db, "SELECT count(*) FROM settings WHERE crc IS NULL");
    ASSERT_EQ(unchecked.Step(), 100);  // a row
    EXPECT_EQ(unchecked.ColumnInt(0), 0);
}

TEST(SettingsStoreInMemory, WorksLikeTheFileStoreWithoutAFile) {
    LogCapture log;
    // Made without a folder, so the values live in memory; File() is then empty and no line is
    // logged about it.
    SettingsStore store;
    EXPECT_TRUE(store.InMemory());
    EXPECT_TRUE(store.File().empty());
    EXPECT_TRUE(store.SetInt("a", 1));
    EXPECT_TRUE(store.SetFloat("b", 1.5f));
    EXPECT_TRUE(store.SetString("c", "x"));
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetFloat("b"), 1.5f);
    EXPECT_EQ(store.GetString("c"), "x");
    EXPECT_TRUE(store.DeleteKey("a"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(log.Entries().size(), 0u) << log.Dump();
}

}  // namespace
}  // namespace engine
