/*
 * Checks whole-file reading, writing and removal against a real temporary folder, including the
 * ways each can fail. Contents go out through WriteFileAtomic and come back through ReadFile,
 * while folder listings taken before and after show whether a temporary file was left behind.
 * Reads that might block run in a child process with a time limit, and a lowered file size limit
 * makes a write stop part-way. Each test gets a folder of its own, so none depends on another's
 * files.
 */
#include "engine/store/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/engine/store/temp_dir.h"
#include "tests/support/process_faults.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class FileIoTest : public ::testing::Test {
protected:
    testing::TempDir dir_;
};

TEST_F(FileIoTest, WritesAndReplacesWholeFiles) {
    const fs::path file = dir_ / "userInfo.dat";
    EXPECT_TRUE(WriteFileAtomic(file, "first version, longer than the second"));
    EXPECT_EQ(ReadFile(file), "first version, longer than the second");
    // The new content is shorter than the old, so a write over the old bytes would leave a tail
    // behind. The s suffix keeps what follows the NUL, which a plain C string would drop.
    EXPECT_TRUE(WriteFileAtomic(file, "second\0binary"s));
    EXPECT_EQ(ReadFile(file), "second\0binary"s);
    EXPECT_TRUE(WriteFileAtomic(file, ""));
    EXPECT_EQ(ReadFile(file), "");
    // The listing holds the one name only: three writes left no temporary file.
    EXPECT_EQ(testing::ListFolder(dir_.Path()), "userInfo.dat ");
}

TEST_F(FileIoTest, ReadingSomethingThatIsNotAFileGivesNothing) {
    // nullopt means there was no file to read, unlike the empty string that an empty file gives.
    EXPECT_EQ(ReadFile(dir_ / "missing"), std::nullopt);
    EXPECT_EQ(ReadFile(dir_.Path()), std::nullopt);
    EXPECT_FALSE(FileExists(dir_ / "missing"));
    EXPECT_FALSE(FileExists(dir_.Path()));
}

// Opening a FIFO for reading waits for a writer that never comes: whatever
// stands in a file's place must be turned down without being opened.
TEST_F(FileIoTest, ReadsNeitherBlockOnAFifoNorTakeAFileBeyondTheLimit) {
    const fs::path fifo = dir_ / "userInfo.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // One byte above 4096: the same file is TooLarge with limit 4096 and Read with limit 4097, so
    // the limit itself is still allowed.
    testing::WriteText(dir_ / "big.dat", std::string(4097, 'b'));
    testing::WriteText(dir_ / "small.dat", "small");
    fs::create_directory(dir_ / "data");
    struct Case {
        const char* name;
        std::size_t limit;
        FileContent::Status status;
    };
    const Case cases[] = {
        {"userInfo.dat", 1 << 20, FileContent::Status::NotAFile},
        {"data", 1 << 20, FileContent::Status::NotAFile},
        {"big.dat", 4096, FileContent::Status::TooLarge},
        {"big.dat", 4097, FileContent::Status::Read},
        {"small.dat", 4096, FileContent::Status::Read},
        {"missing.dat", 4096, FileContent::Status::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " with limit " + std::to_string(c.limit));
        // A blocked read then ends with the child after 5 seconds instead of hanging the whole
        // run. The status travels back as the child's integer result.
        const int status = pm_testing::InChild(
            [&] { return static_cast<int>(ReadFileChecked(dir_ / c.name, c.limit).status); }, 5);
        EXPECT_EQ(status, static_cast<int>(c.status)) << "128 + 14 means it blocked until the alarm";
    }
    EXPECT_EQ(ReadFile(fifo), std::nullopt);
}

TEST_F(FileIoTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    const fs::path file = dir_ / "userInfo.dat";
    ASSERT_TRUE(WriteFileAtomic(file, "old content"));
    // The inner folder gives the target something to lose, so the check below can tell that a
    // refused write did not clear it away.
    fs::create_directories(dir_ / "folder" / "inside");
    struct Case {
        const char* what;
        fs::path target;
        rlim_t sizeLimit;
    };
    // Each case fails for a different reason: 100000 bytes cannot pass a limit of 16, a file
    // cannot replace a folder, and a missing parent folder leaves nowhere to write. The last two
    // run without a size limit so that it cannot be the cause.
    const Case cases[] = {
        {"write cut short", file, 16},
        {"target is a folder", dir_ / "folder", RLIM_INFINITY},
        {"folder missing", dir_ / "nowhere" / "file", RLIM_INFINITY},
    };
    // Taken after the set-up and compared after each failure, so any extra name is a leftover of
    // the write.
    const std::string before = testing::ListFolder(dir_.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner block confines the limit to the write; the checks run without it.
            pm_testing::FileSizeLimit limit(c.sizeLimit);
            EXPECT_FALSE(WriteFileAtomic(c.target, std::string(100000, 'n')));
        }
        EXPECT_EQ(ReadFile(file), "old content");
        EXPECT_EQ(testing::ListFolder(dir_.Path()), before);
        EXPECT_TRUE(fs::is_directory(dir_ / "folder" / "inside"));
    }
}

// True from RemoveFile means that no file is there afterwards, whether or not there was one
// before. A folder is refused and stays.
TEST_F(FileIoTest, RemovesFilesButNotFolders) {
    const fs::path file = dir_ / "GamePreviousSessionData.dat";
    testing::WriteText(file, "x");
    EXPECT_TRUE(RemoveFile(file));
    EXPECT_FALSE(FileExists(file));
    EXPECT_TRUE(RemoveFile(file)) << "already gone counts as removed";
    fs::create_directory(dir_ / "data");
    EXPECT_FALSE(RemoveFile(dir_ / "data"));
    EXPECT_TRUE(fs::is_directory(dir_ / "data"));
}

}  // namespace
}  // namespace engine
