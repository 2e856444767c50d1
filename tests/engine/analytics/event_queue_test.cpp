// The queue in the data folder that holds events until the server has them.
#include "engine/analytics/event_queue.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/log/log_capture.h"
#include "engine/store/file_io.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test works in its own folder, named after the test and the process id, so test processes
// running side by side never share an events.db. Most tests build an EventQueue on that file in an
// inner scope or in a forked child, let it end there, then open a second queue on the same path:
// what the second one reports can only have come from disk.
class EventQueueTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("pm_queue_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                  std::to_string(getpid()));
        // A folder left behind by a run that died before TearDown would bring its old events into
        // this one.
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "events.db";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Asking for kCapacity events reads the whole queue, oldest first, so the tests can compare
    // both content and order.
    static std::vector<std::string> Names(const EventQueue& queue) {
        std::vector<std::string> names;
        for (const QueuedEvent& e : queue.Oldest(EventQueue::kCapacity)) names.push_back(e.name);
        return names;
    }
    // With a start position of 0, rfind can match only at the very beginning of the name, so this
    // is a prefix test; each match adds 1.
    int FilesAside() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(folder))
            count += entry.path().filename().string().rfind("events.db.corrupt-", 0) == 0;
        return count;
    }

    fs::path folder, file;
};

TEST_F(EventQueueTest, EventsOutliveTheQueueAndLeaveItOnlyWhenRemoved) {
    {
        EventQueue queue(file);
        EXPECT_TRUE(queue.Durable());
        ASSERT_TRUE(queue.Append("analytics", "level_begin", R"({"level":"1"})", 1000));
        ASSERT_TRUE(queue.Append("attribution", "level_begin", R"({"level":"1"})", 1000));
        ASSERT_TRUE(queue.Append("analytics", "level_success", "{}", 2000));
        queue.SetProperty("analytics", "af_status", "Organic");
    }
    EventQueue queue(file);
    ASSERT_EQ(queue.Size(), 3u);
    const std::vector<QueuedEvent> events = queue.Oldest(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].service, "analytics");
    EXPECT_EQ(events[0].params, R"({"level":"1"})");
    EXPECT_EQ(events[1].service, "attribution");
    EXPECT_EQ(events[0].id.size(), 32u);
    EXPECT_NE(events[0].id, events[1].id);
    EXPECT_EQ(queue.Properties("analytics").at("af_status"), "Organic");
    // 999 belongs to no queued event: an unknown number must neither fail the removal nor take the
    // third event with it.
    queue.Remove({events[0].seq, events[1].seq, 999});
    EXPECT_EQ(Names(queue), std::vector<std::string>{"level_success"});
    EXPECT_EQ(queue.Size(), 1u);
}

TEST_F(EventQueueTest, AFullQueueDropsItsOldestWithALineEachAndCountsThem) {
    // Capturing starts before the queue exists, so the lines written while it overflows are all
    // seen.
    LogCapture log;
    {
        EventQueue queue(file, 3);
        // With room for three, e4 pushes out e1 and e5 pushes out e2. Append still returns true,
        // since the new event itself was kept.
        for (const char* name : {"e1", "e2", "e3", "e4", "e5"}) ASSERT_TRUE(queue.Append("analytics", name, "{}", 1));
        EXPECT_EQ(Names(queue), (std::vector<std::string>{"e3", "e4", "e5"}));
        EXPECT_EQ(queue.Dropped(), 2);
    }
    int lines = 0;
    for (const auto& entry : log.Entries()) lines += entry.text.find("the oldest dropped") != std::string::npos;
    EXPECT_EQ(lines, 2);
    // The drop count is stored with the events: a fresh queue on the same file still reports 2.
    EventQueue reopened(file, 3);
    EXPECT_EQ(reopened.Dropped(), 2);
    EXPECT_EQ(reopened.Size(), 3u);
}

TEST_F(EventQueueTest, ADamagedQueueIsMovedAsideAndANewOneStarted) {
    struct Case {
        const char* what;
        void (*damage)(const fs::path&);
    } cases[] = {
        {"not a database", [](const fs::path& f) { ASSERT_TRUE(WriteFileAtomic(f, std::string(5000, 'x'))); }},
        {"pages overwritten", [](const fs::path& f) {
             // Opening for both reading and writing keeps the existing bytes; opening for writing
             // alone would empty the file.
             std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
             out.seekp(4096);  // every page after the schema's
             // The junk runs exactly to the old end, so the size stays the same. The file must be
             // longer than 4096 bytes or this subtraction wraps around, which is why the test
             // queues 200 events first.
             const std::string junk(fs::file_size(f) - 4096, '\x5a');
             out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
    };
    int aside = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            EventQueue queue(file);
            for (int i = 0; i < 200; ++i) queue.Append("analytics", "level_begin", R"({"level":"1"})", i);
        }
        c.damage(file);
        // The capture begins after the damage, so the error line looked for below comes from
        // reopening the file.
        LogCapture log;
        EventQueue queue(file);
        EXPECT_TRUE(queue.Durable());
        EXPECT_EQ(queue.Size(), 0u);
        EXPECT_TRUE(queue.Append("analytics", "home_click_play", "{}", 5));
        // Both cases share one folder, so the count goes to 1, then 2: the second damaged file
        // must not replace the first.
        EXPECT_EQ(FilesAside(), ++aside);
        bool said = false;
        for (const auto& entry : log.Entries())
            said |= entry.level == LogLevel::Error && entry.text.find("damaged") != std::string::npos;
        EXPECT_TRUE(said) << log.Dump();
    }
}

TEST_F(EventQueueTest, AnEventIsKeptOnceAppendReturnsEvenIfTheProcessIsKilledThen) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        EventQueue queue(file);
        for (int i = 0; i < 50; ++i) queue.Append("analytics", "level_begin", R"({"level":"3"})", i);
        // SIGKILL cannot be caught and runs no destructors, so nothing gets a chance to flush:
        // only what Append had already written can survive.
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Tells a child that was really killed from one that exited normally, which would prove
    // nothing about durability.
    ASSERT_TRUE(WIFSIGNALED(status));
    EventQueue queue(file);
    EXPECT_EQ(queue.Size(), 50u);
    EXPECT_EQ(queue.Oldest(100).size(), 50u);
}

// One game event fanned out to two sinks is one commit: a kill keeps both
// records or, inside it, neither.
TEST_F(EventQueueTest, TheRecordsOfOneEventAreKeptTogetherOrNotAtAll) {
    struct Case {
        const char* what;
        bool killInside;
        // Events still queued plus events dropped. Killed after: three appends into room for two
        // leave 2 + 1 = 3. Killed between: only the first append was committed, 1 + 0 = 1.
        std::size_t kept;
    } cases[] = {{"killed after", false, 3}, {"killed between the two", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case must not start with the first one's events and drop count.
        fs::remove(file);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            EventQueue queue(file, 2);  // full: the second record drops the oldest in the same commit
            // Committed on its own, before the group, so it is there in both cases.
            queue.Append("analytics", "home_click_play", "{}", 1);
            queue.Together([&] {
                queue.Append("attribution", "level_begin", R"({"level":"3"})", 2);
                // The attribution record has been appended but the group is not finished, so the
                // reopened queue must not show it.
                if (c.killInside) raise(SIGKILL);
                queue.Append("analytics", "level_begin", R"({"level":"3"})", 2);
            });
            raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        EventQueue queue(file, 2);
        EXPECT_EQ(queue.Size() + static_cast<std::size_t>(queue.Dropped()), c.kept);
        // A finished group has pushed out home_click_play, leaving the two level_begin records; an
        // unfinished one must undo that drop too.
        EXPECT_EQ(Names(queue).front(), c.killInside ? "home_click_play" : "level_begin");
    }
}

TEST_F(EventQueueTest, ParametersBeyondTheirLimitAreRefusedWithAnErrorLine) {
    EventQueue queue(file);
    LogCapture log;
    EXPECT_FALSE(queue.Append("analytics", "loading_time", "{\"x\":\"" + std::string(9000, 'y') + "\"}", 1));
    EXPECT_EQ(queue.Size(), 0u);
    // Stops the test here if nothing was logged, as back() on an empty list is undefined.
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().level, LogLevel::Error);
}

TEST_F(EventQueueTest, WithoutAFileTheQueueKeepsEventsInMemory) {
    // An empty path means no file: the queue still accepts events but reports that they are not
    // durable.
    EventQueue queue({});
    EXPECT_FALSE(queue.Durable());
    EXPECT_TRUE(queue.Append("analytics", "level_begin", "{}", 1));
    EXPECT_EQ(queue.Size(), 1u);
}

}  // namespace
}  // namespace engine
