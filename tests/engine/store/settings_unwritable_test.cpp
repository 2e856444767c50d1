// A folder that cannot be written (read-only, or full) must not cost the
// player what the store already holds: the game plays on it in memory and
// the folder says once that nothing will be saved.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/log/log_capture.h"
#include "engine/store/data_folder.h"
#include "engine/store/settings_store.h"
#include "tests/engine/store/temp_dir.h"
#include "tests/support/process_faults.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsUnwritableTest : public ::testing::Test {
protected:
    // The progress as a run left it: closed cleanly, or killed with its
    // last commits still in the journal beside the store.
    void WriteProgress(bool killed) {
        const int status = pm_testing::InChild([&] {
            DataFolder folder(dir_.Path());
            SettingsStore store(folder);
            store.SetInt("Level-Index", 12);
            store.SetInt("LOCALKEY_COINS", 250);
            if (killed) ::kill(::getpid(), SIGKILL);
            return 0;
        });
        ASSERT_EQ(status, killed ? 128 + SIGKILL : 0);
        ASSERT_EQ(fs::exists(dir_ / "settings.db-wal"), killed);
    }

    // In a child: the store opened on the folder reads the progress, takes
    // changes in memory and logs exactly one error, naming the folder.
    // Gives 0, or the number of the first check that failed.
    int PlayOnWhatWasRead() {
        LogCapture log;
        DataFolder folder(dir_.Path());
        SettingsStore store(folder);
        if (store.GetInt("Level-Index") != 12 || store.GetInt("LOCALKEY_COINS") != 250) return 1;
        if (!store.InMemory()) return 2;
        store.SetInt("LOCALKEY_COINS", 300);
        store.Atomically([&] { store.SetInt("Level-Index", 13); });
        if (store.GetInt("LOCALKEY_COINS") != 300 || store.GetInt("Level-Index") != 13) return 3;
        if (store.Backup()) return 4;
        if (log.Count(LogLevel::Error) != 1 || !log.Contains(LogLevel::Error, "nothing will be saved")) return 5;
        return 0;
    }

    int StoredLevel() {
        DataFolder folder(dir_.Path());
        return SettingsStore(folder).GetInt("Level-Index");
    }

    testing::TempDir dir_;
};

TEST_F(SettingsUnwritableTest, AReadOnlyFolderPlaysOnWhatTheStoreHolds) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "left by a killed run" : "closed cleanly");
        WriteProgress(killed);
        const std::string before = testing::ListFolder(dir_.Path());
        {
            pm_testing::ReadOnlyFolder readOnly(dir_.Path());
            EXPECT_EQ(pm_testing::InChild([&] { return pm_testing::BecomeReader() ? PlayOnWhatWasRead() : 99; }), 0);
        }
        EXPECT_EQ(testing::ListFolder(dir_.Path()), before) << "nothing may be written beside the store";
        EXPECT_EQ(StoredLevel(), 12);
        fs::remove_all(dir_.Path());
        fs::create_directory(dir_.Path());
    }
}

TEST_F(SettingsUnwritableTest, AFullFolderPlaysOnInMemoryAndSaysSoOnce) {
    WriteProgress(false);
    // Full before the game starts: found by the folder's first check.
    EXPECT_EQ(pm_testing::InChild([&] {
                  pm_testing::FileSizeLimit full(0);
                  return PlayOnWhatWasRead();
              }),
              0);
    // Full from a moment in the game on: the first write that fails says it.
    EXPECT_EQ(pm_testing::InChild([&] {
                  LogCapture log;
                  DataFolder folder(dir_.Path());
                  SettingsStore store(folder);
                  if (store.InMemory()) return 1;
                  pm_testing::FileSizeLimit full(0);
                  if (store.SetInt("LOCALKEY_COINS", 300)) return 2;
                  store.SetInt("Level-Index", 13);
                  if (!store.InMemory() || store.GetInt("LOCALKEY_COINS") != 300 || store.GetInt("Level-Index") != 13)
                      return 3;
                  if (log.Count(LogLevel::Error) != 1 || !log.Contains(LogLevel::Error, "nothing will be saved")) return 4;
                  return 0;
              }),
              0);
    EXPECT_EQ(StoredLevel(), 12) << "the file keeps the last state it had whole";
}

}  // namespace
}  // namespace engine
