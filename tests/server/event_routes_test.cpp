// What the games send to POST /events and what the operator then reads on
// GET /dashboard: every event stored once, bad batches refused whole.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "tests/support/local_game_server.h"

namespace {

using testing_support::LocalGameServer;

// 2026-01-01 12:00 UTC, and a day.
constexpr std::int64_t kNoonMs = 1767268800000;
constexpr std::int64_t kDayMs = 86400000;

// An event id of 32 lower-case hexadecimal digits, filled up with zeros: Id(26) ends in "1a". With
// the closing zero byte it takes 33 of the 40 bytes.
std::string Id(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "%032x", n);
    return text;
}

// By default an analytics event at noon without parameters. A braced list whose items are all
// pairs starting with a text becomes a JSON object, which is how the event and its params get
// their form.
nlohmann::json Event(int n, const std::string& name, nlohmann::json params = nlohmann::json::object(),
                     std::int64_t timeMs = kNoonMs, const std::string& service = "analytics") {
    return {{"id", Id(n)}, {"service", service}, {"name", name}, {"time", timeMs}, {"params", std::move(params)}};
}

// Wraps events the way a game sends them: one install id and one set of properties for the whole
// batch.
nlohmann::json Batch(const std::string& install, nlohmann::json events) {
    return {{"install", install}, {"properties", {{"af_status", "Organic"}}}, {"events", std::move(events)}};
}

class EventRoutesTest : public testing::Test {
protected:
    LocalGameServer server{testing::UnitTest::GetInstance()->current_test_info()->name()};
    httplib::Client client{"127.0.0.1", server.Port()};

    // The result is false when no answer came at all, which is different from a refusal with a
    // status.
    httplib::Result Post(const std::string& body) { return client.Post("/events", body, "application/json"); }
    // Without an answer the test is marked as failed and the page is empty, so Cell and Total then
    // return -1.
    std::string Dashboard() {
        auto reply = client.Get("/dashboard");
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? reply->body : "";
    }
    // A number of the dashboard's tables: the cell of that class in the row that carries `row`.
    static long Cell(const std::string& page, const std::string& row, const std::string& cls) {
        // The lazy .*? stops at the nearest cell of the class after the row's opening tag. The dot
        // does not match a line break, so the row and its cell have to stand on one line of the
        // page.
        const std::regex pattern("<tr " + row + ">.*?<td class=\"" + cls + "\">(\\d+)</td>");
        std::smatch match;
        // The pattern takes digits only, so -1 can't be a real count: an absent row or cell is
        // never mistaken for a 0.
        return std::regex_search(page, match, pattern) ? std::stol(match[1]) : -1;
    }
    static long Total(const std::string& page, const std::string& cls) {
        // Takes the first cell of that class on the page. The total therefore has to stand before
        // the tables that use the same class, as those by day and by milestone do with "installs".
        const std::regex pattern("<td class=\"" + cls + "\">(\\d+)</td>");
        std::smatch match;
        return std::regex_search(page, match, pattern) ? std::stol(match[1]) : -1;
    }
};

TEST_F(EventRoutesTest, ABatchIsStoredOnceHoweverOftenItComes) {
    const nlohmann::json batch = Batch("A1", {Event(1, "level_begin", {{"level", "1"}}),
                                              Event(2, "level_success", {{"level", "1"}}),
                                              Event(3, "level_begin", {{"level", "1"}}, kNoonMs, "attribution")});
    auto first = Post(batch.dump());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(nlohmann::json::parse(first->body), (nlohmann::json{{"stored", 3}, {"duplicates", 0}}));
    // Sent twice more, because the first repeat must not change what the second one finds: still 3
    // duplicates and nothing new.
    for (int again = 0; again < 2; ++again) {
        auto retried = Post(batch.dump());
        ASSERT_TRUE(retried);
        EXPECT_EQ(nlohmann::json::parse(retried->body), (nlohmann::json{{"stored", 0}, {"duplicates", 3}}));
    }
    const std::string page = Dashboard();
    // Event 3 is another level_begin of level 1, but from the attribution service: it counts among
    // the 3 events and leaves the funnel's "began" at 1.
    EXPECT_EQ(Total(page, "events"), 3);
    // The funnel counts what the analytics service saw, one player once.
    EXPECT_EQ(Cell(page, "data-level=\"1\"", "began"), 1);
    EXPECT_EQ(Cell(page, "data-level=\"1\"", "won"), 1);
}

TEST_F(EventRoutesTest, ABatchThatIsNoBatchIsRefusedWholeAndNothingIsStored) {
    const nlohmann::json good = Event(1, "level_begin", {{"level", "1"}});
    // Spoils one field of a good event and puts it behind a valid Event(2). A server that stored
    // events one by one until it met the bad one would leave event 2 behind, and the total of 0 at
    // the end would show it.
    auto with = [&](const char* key, nlohmann::json value) {
        nlohmann::json e = good;
        e[key] = std::move(value);
        return Batch("A1", {Event(2, "home_click_play"), e}).dump();
    };
    // Wrong contents give 400, too much of them 413: the padding alone is 1 << 20 = 1,048,576
    // characters, so the whole body is larger than that. In "events not an array" the double
    // braces make an object with an "id", not a list of one event.
    struct Case {
        const char* what;
        std::string body;
        int status;
    } cases[] = {
        {"not JSON", "{\"install\": \"A1\", \"events\": [", 400},
        {"not an object", "[1, 2]", 400},
        {"no install", nlohmann::json{{"events", {good}}}.dump(), 400},
        {"an install that is no id", Batch("A 1\n", {good}).dump(), 400},
        {"no events", Batch("A1", nlohmann::json::array()).dump(), 400},
        {"events not an array", Batch("A1", {{"id", Id(1)}}).dump(), 400},
        {"an id that is not hex", with("id", "not-an-id"), 400},
        {"an id that is a number", with("id", 7), 400},
        {"an unknown service", with("service", "ads"), 400},
        {"a time that is text", with("time", "noon"), 400},
        {"a negative time", with("time", -1), 400},
        {"a parameter that is no text", with("params", {{"level", 1}}), 400},
        {"parameters that are a list", with("params", nlohmann::json::array({"level", "1"})), 400},
        {"a name with a space", with("name", "level begin"), 400},
        {"properties that are not texts", nlohmann::json{{"install", "A1"}, {"properties", {{"a", {1}}}},
                                                         {"events", {good}}}.dump(), 400},
        {"over a mebibyte", Batch(std::string(64, 'A'), {Event(1, "level_begin", {{"pad", std::string(1 << 20, 'x')}})})
                                .dump(), 413},
    };
    // All the bodies go to the same server, so one look at the dashboard afterwards covers every
    // case.
    for (const Case& c : cases) {
        auto reply = Post(c.body);
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(reply->status, c.status) << c.what;
    }
    const std::string page = Dashboard();
    // The answer has to be 0 and not -1: the page shows its totals even when nothing is stored.
    EXPECT_EQ(Total(page, "events"), 0);
    EXPECT_EQ(Total(page, "installs"), 0);
}

TEST_F(EventRoutesTest, EventsOfUnknownNamesAreCountedAsRejectedAndTheirBatchIsNotStored) {
    const nlohmann::json batch =
        Batch("A1", {Event(1, "level_begin", {{"level", "1"}}), Event(2, "level_skipped"), Event(3, "ad_watched")});
    // The second attempt gets the same answer as the first: having seen the ids before does not
    // turn them into duplicates.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto reply = Post(batch.dump());
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 422);
        // Only the events with unknown names are listed. Event 1 is not, although it was not
        // stored either. Two texts in braces make a JSON list here, not a key with its value.
        EXPECT_EQ(nlohmann::json::parse(reply->body)["rejected"], (nlohmann::json{Id(2), Id(3)}));
    }
    // The ad units' events are names the game sends.
    auto ads = Post(Batch("A1", {Event(4, "inter_ad_show", {{"network", "house"}, {"count", "1"}}),
                                 Event(5, "rewarded_ad_load_fail", {{"code", "-1"}})})
                        .dump());
    ASSERT_TRUE(ads);
    EXPECT_EQ(ads->status, 200);
    const std::string page = Dashboard();
    EXPECT_EQ(Total(page, "rejected"), 2);  // once per event, however often sent
    // Events 4 and 5. Event 1 has a known name but went down with its batch.
    EXPECT_EQ(Total(page, "events"), 2);
}

TEST_F(EventRoutesTest, TheDashboardDrawsTheFunnelDaysMilestonesAdsAndLoadingTimes) {
    // The level is turned into text because the server refuses parameters that are numbers.
    auto level = [](int n, const char* name, int lvl, std::int64_t at = kNoonMs) {
        return Event(n, name, {{"level", std::to_string(lvl)}}, at);
    };
    // Two players: A wins levels 1 and 2 and fails 3 once then continues;
    // B wins 1, fails 2 and goes. A also plays the next day.
    ASSERT_EQ(Post(Batch("A", {level(1, "level_begin", 1), level(2, "level_success", 1), level(3, "level_begin", 2),
                               level(4, "level_success", 2), level(5, "level_begin", 3),
                               level(6, "level_fail_time_up", 3), level(7, "level_fail_add_time", 3),
                               level(8, "level_begin", 3, kNoonMs + kDayMs),
                               Event(9, "open_two_times_one_day"), Event(10, "loading_time", {{"time", "2"}}),
                               Event(11, "loading_time", {{"time", "40"}}, kNoonMs + kDayMs),
                               Event(12, "inter_ad_show", {{"network", "house"}}),
                               Event(13, "banner_ad_show", {{"network", "house"}}),
                               Event(14, "ad_rewarded", {{"network", "house"}, {"reward", "3"}, {"count", "1"}})})
                         .dump())
                  ->status,
              200);
    // B begins level 2 twice, in events 23 and 25, and still has to count as one player there. The
    // ids start at 21 to keep clear of A's 1 to 14.
    ASSERT_EQ(Post(Batch("B", {level(21, "level_begin", 1), level(22, "level_success", 1), level(23, "level_begin", 2),
                               level(24, "level_fail_time_up", 2), level(25, "level_begin", 2),
                               Event(26, "open_two_times_one_day"), Event(27, "loading_time", {{"time", "2"}})})
                         .dump())
                  ->status,
              200);
    const std::string page = Dashboard();
    // The charts have to be SVG within the page, with no script to draw them.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_NE(page.find("<svg"), std::string::npos);
    // The counts are players, not events. Level 2: A and B began, A won, B failed. Level 3: A
    // alone, whose two begins on different days count once, whose time ran out once, and whose
    // level_fail_add_time is what counts as continued.
    struct Row {
        int level;
        long began, won, failed, continued;
    } rows[] = {{1, 2, 2, 0, 0}, {2, 2, 1, 1, 0}, {3, 1, 0, 1, 1}};
    for (const Row& r : rows) {
        const std::string row = "data-level=\"" + std::to_string(r.level) + "\"";
        EXPECT_EQ(Cell(page, row, "began"), r.began) << r.level;
        EXPECT_EQ(Cell(page, row, "won"), r.won) << r.level;
        EXPECT_EQ(Cell(page, row, "failed"), r.failed) << r.level;
        EXPECT_EQ(Cell(page, row, "continued"), r.continued) << r.level;
    }
    // Both players sent events on the first day; on the second only A did, with events 8 and 11.
    EXPECT_NE(page.find("<td>2026-01-01</td><td class=\"installs\">2</td>"), std::string::npos);
    EXPECT_NE(page.find("<td>2026-01-02</td><td class=\"installs\">1</td>"), std::string::npos);
    EXPECT_EQ(Cell(page, "data-milestone=\"open_two_times_one_day\"", "installs"), 2);
    // A milestone nobody reached still has its row, with 0; without the row Cell would give -1.
    EXPECT_EQ(Cell(page, "data-milestone=\"stay_ten_min_one_day\"", "installs"), 0);
    // The two impressions are events 12 and 13, an interstitial and a banner. Event 14 is one
    // reward, whatever its "reward" parameter of 3 says.
    EXPECT_NE(page.find("<td>2026-01-01</td><td class=\"impressions\">2</td><td class=\"rewards\">1</td>"),
              std::string::npos);
    // A and B each report one launch of 2 seconds. A's launch of 40 falls into the last row, which
    // is open upwards.
    EXPECT_NE(page.find("<td>2 s</td><td class=\"launches\">2</td>"), std::string::npos);
    EXPECT_NE(page.find("<td>15+ s</td><td class=\"launches\">1</td>"), std::string::npos);
}

}  // namespace
