/*
 * Checks the whole-file helpers for reading, atomic writing, testing and removing. A write must
 * either replace the complete file or leave the old one as it was, with no temporary file beside
 * it. The tests compare folder listings to catch leftovers, and FileSizeLimit makes the system cut
 * a write short.
 */
#include "engine/store/file_io.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/engine/store/temp_dir.h"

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
    // The shorter text would expose leftovers of the first version, and the s suffix keeps the
    // zero byte, where a plain C string would end at "second".
    EXPECT_TRUE(WriteFileAtomic(file, "second\0binary"s));
    EXPECT_EQ(ReadFile(file), "second\0binary"s);
    EXPECT_TRUE(WriteFileAtomic(file, ""));
    EXPECT_EQ(ReadFile(file), "");
    // The listing puts a space after each name, so this means exactly one entry.
    EXPECT_EQ(testing::ListFolder(dir_.Path()), "userInfo.dat ");
}

TEST_F(FileIoTest, ReadingSomethingThatIsNotAFileGivesNothing) {
    EXPECT_EQ(ReadFile(dir_ / "missing"), std::nullopt);
    EXPECT_EQ(ReadFile(dir_.Path()), std::nullopt);
    EXPECT_FALSE(FileExists(dir_ / "missing"));
    EXPECT_FALSE(FileExists(dir_.Path()));
}

// Lowers the file size limit so that writing the temporary file fails midway.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Exceeding the limit raises SIGXFSZ, which ends the process by default; when it is
        // ignored, the write just returns an error. It has to be set before the limit drops.
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // The soft limit may not exceed the hard one, or setrlimit would fail.
        lowered.rlim_cur = std::min(bytes, saved_.rlim_max);
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t previousHandler_{};
};

TEST_F(FileIoTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    const fs::path file = dir_ / "userInfo.dat";
    ASSERT_TRUE(WriteFileAtomic(file, "old content"));
    // The target folder is not empty, and its content must survive the failed write.
    fs::create_directories(dir_ / "folder" / "inside");
    struct Case {
        const char* what;
        fs::path target;
        rlim_t sizeLimit;
    };
    const Case cases[] = {
        {"write cut short", file, 16},
        {"target is a folder", dir_ / "folder", RLIM_INFINITY},
        {"folder missing", dir_ / "nowhere" / "file", RLIM_INFINITY},
    };
    const std::string before = testing::ListFolder(dir_.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The limit covers the whole process, so the block lifts it before the checks run.
            FileSizeLimit limit(c.sizeLimit);
            // 100000 bytes far exceed the 16 allowed in the first case; the other cases fail
            // because of their target alone.
            EXPECT_FALSE(WriteFileAtomic(c.target, std::string(100000, 'n')));
        }
        EXPECT_EQ(ReadFile(file), "old content");
        EXPECT_EQ(testing::ListFolder(dir_.Path()), before);
        EXPECT_TRUE(fs::is_directory(dir_ / "folder" / "inside"));
    }
}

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
