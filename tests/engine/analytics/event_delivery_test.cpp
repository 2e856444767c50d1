// The queue's way to the game's server: batches, their pace, the back-off
// while offline, and nothing lost or stored twice on the way.
#include "engine/analytics/event_delivery.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <regex>

#include "engine/analytics/event_queue.h"
#include "engine/log/log_capture.h"
#include "engine/loop/headless_driver.h"
#include "engine/runtime/runtime.h"
#include "engine/store/data_folder.h"
#include "tests/support/local_game_server.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::LocalGameServer;

class EventDeliveryTest : public testing::Test {
protected:
    void SetUp() override {
        name = testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = fs::temp_directory_path() / ("pm_delivery_" + name + "_" + std::to_string(getpid()));
        fs::remove_all(folder);
        DataFolder::SetCurrent(folder);
        Start();
    }
    void TearDown() override {
        game.reset();  // its connections first: the server would wait for them
        server.reset();
        EventDelivery::SetServer("", "", "");
        DataFolder::SetCurrent({});
        fs::remove_all(folder);
    }
    // A run of the game: a runtime on a clock of its own, frames that wait
    // for a local server as headless runs do.
    struct Run {
        ManualClock clock;
        Runtime runtime{&clock};
        HeadlessDriver driver{runtime.GetEngine(), clock, 1.0};
        Run() { runtime.Http().SetFrameWait(0.05); }
    };
    void Start() {
        game.reset();
        game = std::make_unique<Run>();
    }
    void Aim(int port) {
        EventDelivery::SetServer("http://127.0.0.1:" + std::to_string(port) + "/events", "INSTALL1", "test");
    }
    static void Queue(int count, const std::string& event = "level_begin") {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(EventQueue::Current().Append("analytics", event, R"({"level":"2"})", 1767268800000 + i));
    }
    std::size_t Waiting() { return EventQueue::Current().Size(); }
    static long Stored(LocalGameServer& server, const char* what = "events") {
        httplib::Client client("127.0.0.1", server.Port());
        auto page = client.Get("/dashboard");
        std::smatch match;
        const std::regex pattern(std::string("<td class=\"") + what + "\">(\\d+)</td>");
        return page && std::regex_search(page->body, match, pattern) ? std::stol(match[1]) : -1;
    }
    EventDelivery& Delivery() { return game->runtime.Events(); }
    void Seconds(double s) { game->driver.RunSeconds(s); }

    LocalGameServer& Serve(int port = 0) {
        server = std::make_unique<LocalGameServer>(name, LocalGameServer::Setup::OnPort(port));
        Aim(server->Port());
        return *server;
    }

    std::string name;
    fs::path folder;
    std::unique_ptr<LocalGameServer> server;
    std::unique_ptr<Run> game;
};

TEST_F(EventDeliveryTest, ADayOfflineThenOnlineDeliversEveryEventOnce) {
    int port = 0;
    {
        LocalGameServer gone(name);
        port = gone.Port();
    }
    Aim(port);
    game->driver.SetFrameSeconds(10);
    std::vector<double> delays;
    for (int hour = 0; hour < 24; ++hour) {
        Queue(15);
        for (int s = 0; s < 3600; s += 10) {
            game->driver.RunFrames(1);
            if (Delivery().RetryDelay() > 0 && (delays.empty() || delays.back() != Delivery().RetryDelay()))
                delays.push_back(Delivery().RetryDelay());
        }
    }
    EXPECT_EQ(Waiting(), 360u);
    // Each failure doubles the wait, up to five minutes.
    EXPECT_EQ(delays, (std::vector<double>{5, 10, 20, 40, 80, 160, 300}));

    LocalGameServer& back = Serve(port);
    ASSERT_TRUE(game->driver.RunUntil([&] { return Waiting() == 0; }, 40));
    EXPECT_EQ(Stored(back), 360);
    EXPECT_EQ(back.AwaitRequests("/events", 4), 4);  // 100, 100, 100, 60
    EXPECT_EQ(Delivery().RetryDelay(), 0);
}

TEST_F(EventDeliveryTest, ABatchWhoseAnswerWasLostIsSentAgainAndStoredOnce) {
    LocalGameServer& peer = Serve();
    Queue(30);
    game->runtime.GetEngine().SetAppPaused(true);  // the upload starts at once
    ASSERT_EQ(peer.AwaitRequests("/events", 1), 1);
    // The game is killed before it hears the answer: the events stay.
    Start();
    EXPECT_EQ(Waiting(), 30u);
    game->runtime.GetEngine().SetAppPaused(true);
    ASSERT_TRUE(game->driver.RunUntil([&] { return Waiting() == 0; }, 10));
    EXPECT_EQ(peer.AwaitRequests("/events", 2), 2);
    EXPECT_EQ(Stored(peer), 30);
}

TEST_F(EventDeliveryTest, EventsGoEveryThirtySecondsAFullBatchAtOnceAndAllOnAPause) {
    LocalGameServer& peer = Serve();
    Queue(1);
    Seconds(2);  // what the last run left goes at launch (the answer comes a frame later)
    ASSERT_EQ(Waiting(), 0u);
    Queue(5);
    Seconds(28);
    EXPECT_EQ(Waiting(), 5u);
    Seconds(4);
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_EQ(peer.AwaitRequests("/events", 2), 2);

    Queue(99);
    Seconds(2);
    EXPECT_EQ(Waiting(), 99u);
    Queue(1);  // a full batch
    Seconds(2);
    EXPECT_EQ(Waiting(), 0u);

    Queue(3);
    game->runtime.GetEngine().SetAppPaused(true);
    Seconds(1);
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_EQ(peer.AwaitRequests("/events", 4), 4);
    EXPECT_EQ(Stored(peer), 109);
}

TEST_F(EventDeliveryTest, EventsTheServerDoesNotKnowAreDroppedWithAnErrorAndTheOthersDelivered) {
    LocalGameServer& peer = Serve();
    Queue(3);
    Queue(1, "no_such_event");
    LogCapture log;
    ASSERT_TRUE(game->driver.RunUntil([&] { return Waiting() == 0; }, 10));
    EXPECT_EQ(Stored(peer), 3);
    EXPECT_EQ(Stored(peer, "rejected"), 1);
    bool said = false;
    for (const auto& entry : log.Entries()) said |= entry.level == LogLevel::Error;
    EXPECT_TRUE(said);
}

TEST_F(EventDeliveryTest, TheEndOfARunGivesTheQueueAMomentToReachTheServer) {
    LocalGameServer& peer = Serve();
    Queue(250);
    Delivery().Drain(5);
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_EQ(Stored(peer), 250);
    // Nowhere to go: the drain ends at the first failure and keeps everything.
    EventDelivery::SetServer("", "", "");
    Queue(2);
    Delivery().Drain(5);
    EXPECT_EQ(Waiting(), 2u);
}

}  // namespace
}  // namespace engine
