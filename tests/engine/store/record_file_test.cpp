/*
 * Checks that records survive a save and load, and that a failed load returns false and leaves the
 * record at its defaults. A missing file is normal and stays silent, while a damaged or unreadable
 * one logs an error with its path.
 */
#include "engine/store/record_file.h"

#include <gtest/gtest.h>

#include "engine/log/log_capture.h"
#include "tests/engine/store/temp_dir.h"
#include "tests/engine/store/test_records.h"

namespace engine {
namespace {

using testing::FilledSession;
using testing::Session;

class RecordFileTest : public ::testing::Test {
protected:
    testing::TempDir dir_;
    // Built from dir_, so it must stay declared after it.
    std::filesystem::path file_ = dir_ / "GamePreviousSessionData.dat";
};

TEST_F(RecordFileTest, SavedRecordsLoadBack) {
    ASSERT_TRUE(SaveRecord(file_, FilledSession()));
    Session second = FilledSession();
    second.levelID = 13;
    // The second record is shorter, so remains of the first save would show up in the file.
    second.list.pop_back();
    ASSERT_TRUE(SaveRecord(file_, second));
    EXPECT_EQ(testing::ListFolder(dir_.Path()), "GamePreviousSessionData.dat ");

    Session read;
    EXPECT_TRUE(LoadRecord(file_, read));
    EXPECT_EQ(read, second);
}

TEST_F(RecordFileTest, AMissingFileLeavesTheDefaultsSilently) {
    Session read;
    LogCapture log;
    EXPECT_FALSE(LoadRecord(file_, read));
    EXPECT_EQ(read, Session{});
    EXPECT_EQ(log.Entries().size(), 0u) << log.Dump();
}

TEST_F(RecordFileTest, AMalformedFileGivesDefaultsAndAnErrorNamingIt) {
    // The text breaks off after a complete levelID, so the defaults below prove that no half-read
    // values get through.
    testing::WriteText(file_, R"({"levelID": 12, "list": [{"id": )");
    Session read;
    LogCapture log;
    EXPECT_FALSE(LoadRecord(file_, read));
    EXPECT_EQ(read, Session{});
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Error, file_.string())) << log.Dump();
}

TEST_F(RecordFileTest, AnUnreadableFileIsAnError) {
    // A folder in the file's place exists but cannot be read, which separates this case from a
    // missing file.
    std::filesystem::create_directory(file_);
    Session read;
    LogCapture log;
    EXPECT_FALSE(LoadRecord(file_, read));
    EXPECT_EQ(read, Session{});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read " + file_.string())) << log.Dump();
}

}  // namespace
}  // namespace engine
