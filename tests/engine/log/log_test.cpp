/*
 * Checks which lines the logger lets through and what reaches its three outputs: live captures,
 * stderr and the log file. The level and the file are settings of the whole process, so the
 * fixture resets both after each test and gives each one an empty directory. Tests log through the
 * static calls, then compare a capture, the captured stderr or the file read back from disk. The
 * case that could block runs in a child process, so that it cannot hang the rest.
 */
#include "engine/log/log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/log_capture.h"
#include "tests/support/process_faults.h"
#include "tests/support/text_count.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing log shows up as a failed
// comparison and not as an exception.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using pm_testing::CountOccurrences;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's directory;
        // the removal below clears what an earlier process with the same id may have left.
        dir_ = fs::temp_directory_path() / ("engine_log_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        Log::SetMinLevel(LogLevel::Info);
        // The logger is turned away from the file before the directory holding it is deleted.
        Log::SetFile({});
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(LogTest, MinimumLevelDropsLowerLevelsFromEverySink) {
    struct Case {
        LogLevel minLevel;
        bool infoShown, warningShown, errorShown;
    };
    const Case cases[] = {
        {LogLevel::Info, true, true, true},
        {LogLevel::Warning, false, true, true},
        {LogLevel::Error, false, false, true},
    };
    for (const Case& c : cases) {
        Log::SetMinLevel(c.minLevel);
        // A new capture for each level, so lines let through in an earlier round cannot satisfy
        // this one.
        LogCapture capture;
        Log::Info("i");
        Log::Warning("w");
        Log::Error("e");
        SCOPED_TRACE(static_cast<int>(c.minLevel));
        EXPECT_EQ(capture.Contains(LogLevel::Info, "i"), c.infoShown);
        EXPECT_EQ(capture.Contains(LogLevel::Warning, "w"), c.warningShown);
        EXPECT_EQ(capture.Contains(LogLevel::Error, "e"), c.errorShown);
    }
}

TEST_F(LogTest, LinesCarryTheirLevelTag) {
    LogCapture capture;
    Log::Info("loading");
    Log::Warning("slow frame");
    Log::Error("missing file");
    EXPECT_EQ(capture.Dump(), "[info] loading\n[warning] slow frame\n[error] missing file\n");
}

TEST_F(LogTest, CaptureSeesOnlyLinesLoggedWhileAlive) {
    Log::Info("before");
    LogCapture capture;
    {
        LogCapture inner;
        Log::Info("during");
        EXPECT_EQ(inner.Count(LogLevel::Info), 1u);
    }
    Log::Info("after");
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "before"));
    // The outer capture counts "during" and "after": an inner capture does not take lines away
    // from it.
    EXPECT_EQ(capture.Count(LogLevel::Info), 2u);
}

TEST_F(LogTest, FileIsOpenedOnFirstLineAndAppendedTo) {
    const fs::path file = dir_ / "log.txt";
    {
        // The temporary stream closes at the end of this statement, so the earlier line is on disk
        // before the logger opens the file.
        std::ofstream(file) << "[info] earlier run\n";
    }
    Log::SetFile(file);
    Log::Info("started");
    Log::Error("broken");
    // The file is read while the logger still has it, so each line must have been written out by
    // the time its call returns.
    EXPECT_EQ(ReadAll(file), "[info] earlier run\n[info] started\n[error] broken\n");

    const fs::path lazy = dir_ / "lazy.txt";
    Log::SetFile(lazy);
    EXPECT_FALSE(fs::exists(lazy));
    Log::Warning("now");
    EXPECT_EQ(ReadAll(lazy), "[warning] now\n");
}

TEST_F(LogTest, UnopenableFileIsReportedOnceAndSkipped) {
    std::ofstream(dir_ / "plain") << "x";
    // "plain" is a file, not a directory, so no path below it can be opened, whatever rights the
    // test runs with.
    Log::SetFile(dir_ / "plain" / "log.txt");
    LogCapture capture;
    ::testing::internal::CaptureStderr();
    Log::Info("one");
    Log::Info("two");
    Log::Info("three");
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Three lines are logged but the failure is told once; the lines themselves still reach stderr
    // and the capture.
    EXPECT_EQ(CountOccurrences(err, "cannot open log file"), 1u) << err;
    EXPECT_EQ(CountOccurrences(err, "[info] "), 3u) << err;
    EXPECT_EQ(capture.Count(LogLevel::Info), 3u);
}

// A FIFO in the log file's place would hold the game at its first line
// until something read it.
TEST_F(LogTest, ALogFileThatIsNotARegularFileIsSkippedWithoutBlocking) {
    const fs::path fifo = dir_ / "log.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The child's exit status is the whole result: 0 when the complaint came once and both lines
    // reached stderr, 1 otherwise. An expectation failing inside the child would not count in this
    // process, hence the return value.
    const int status = pm_testing::InChild(
        [&] {
            Log::SetFile(fifo);
            ::testing::internal::CaptureStderr();
            Log::Info("one");
            Log::Info("two");
            const std::string err = ::testing::internal::GetCapturedStderr();
            return CountOccurrences(err, "is not a regular file") == 1 && CountOccurrences(err, "[info] ") == 2 ? 0 : 1;
        },
        5);
    EXPECT_EQ(status, 0) << "128 + 14 means it blocked until the alarm";
}

TEST_F(LogTest, LinesFromSeveralThreadsArriveWhole) {
    const fs::path file = dir_ / "log.txt";
    Log::SetFile(file);
    LogCapture capture;
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    ::testing::internal::CaptureStderr();
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    // All writers are joined before stderr is handed back and the file is read, so no line is
    // still on its way.
    for (std::thread& thread : threads) thread.join();
    ::testing::internal::GetCapturedStderr();
    Log::SetFile({});

    EXPECT_EQ(capture.Count(LogLevel::Info), static_cast<std::size_t>(kThreads * kLines));
    std::istringstream lines(ReadAll(file));
    int count = 0;
    // A line begun in the middle lacks the tag at position 0, and a lost one leaves the count
    // short of 4 * 200 = 800.
    for (std::string line; std::getline(lines, line); ++count) ASSERT_EQ(line.rfind("[info] thread ", 0), 0u) << line;
    EXPECT_EQ(count, kThreads * kLines);
}

}  // namespace
}  // namespace engine
