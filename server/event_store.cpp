/*
 * Keeps batches of game events in one SQLite database and turns them into the counts a dashboard
 * shows. The constructor opens the file and prepares the three insert statements; if that fails,
 * the stored error makes Store, Reject and Dashboard return before they touch the database. Store
 * and Reject each write inside one transaction, while Dashboard builds its queries on the spot.
 * All three hold the same mutex until they return, because they share one connection.
 */
#include "server/event_store.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>

#include <ctime>

namespace server {

namespace {

// Runs at each start, so every statement must tolerate what already exists; a column changed here
// does not reach an existing table. Both indexes begin with service because the per-name and
// per-day queries filter on it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events (id TEXT PRIMARY KEY, install TEXT NOT NULL, service TEXT NOT NULL,"
    " name TEXT NOT NULL, time_ms INTEGER NOT NULL, day TEXT NOT NULL, level INTEGER, params TEXT NOT NULL,"
    " received_ms INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE INDEX IF NOT EXISTS events_by_name ON events (service, name, level);"
    "CREATE INDEX IF NOT EXISTS events_by_day ON events (service, day);"
    "CREATE TABLE IF NOT EXISTS installs (install TEXT PRIMARY KEY, properties TEXT NOT NULL,"
    " last_seen_ms INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS rejected (id TEXT PRIMARY KEY, install TEXT NOT NULL, name TEXT NOT NULL,"
    " received_ms INTEGER NOT NULL) WITHOUT ROWID;";

// What the funnel counts as a level failed and as a level continued.
constexpr const char* kFailed = "('level_fail_time_up', 'level_fail_box_full')";
constexpr const char* kMilestones[] = {"open_two_times_one_day", "open_three_times_five_day", "open_five_times_one_day",
                                       "open_after_seven_day",   "stay_ten_min_one_day",      "stay_thirty_min_one_day",
                                       "stay_one_hour_one_day"};
constexpr const char* kImpressions = "('inter_ad_show', 'banner_ad_show', 'rewarded_ad_show', 'mrec_ad_show')";

// Takes the day in UTC, not in the server's zone: 86400000 ms is 86400 s, so "1970-01-02". This
// form sorts by date as plain text, which ORDER BY day relies on. gmtime_r fills a local struct,
// so threads share nothing here.
std::string UtcDay(std::int64_t timeMs) {
    const std::time_t seconds = static_cast<std::time_t>(timeMs / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

// A level parameter as a number; nothing for anything else.
bool LevelOf(const ReceivedEvent& event, std::int64_t& level) {
    const auto it = event.params.find("level");
    // At most nine digits, so the value stays below 1000000000 and fits the int that Dashboard
    // casts it to.
    if (it == event.params.end() || it->second.empty() || it->second.size() > 9) return false;
    level = 0;
    for (char c : it->second) {
        if (c < '0' || c > '9') return false;
        // "12" goes 0, 1, 12. For "1x" the function returns false with 1 already in level, so a
        // caller may use level only after true.
        level = level * 10 + (c - '0');
    }
    return true;
}

std::string JsonOfTexts(const std::map<std::string, std::string>& texts) {
    // Bytes that are not valid UTF-8 become the replacement character; by default dump would
    // throw, and one bad parameter would end Store in the middle of its transaction.
    return nlohmann::json(texts).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

EventStore::EventStore(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kFileName;
    if (db_.Open(file) != SQLITE_OK || !Run("PRAGMA journal_mode=WAL") || !Run("PRAGMA synchronous=NORMAL") ||
        !Run(kSchema)) {
        error_ = "cannot open " + file.string() + ": " + db_.LastError();
        return;
    }
    // Prepared only after the schema has run, since SQLite looks up the tables while preparing.
    // When opening failed these pointers stay null, which is why error_ is tested before they are
    // used.
    insert_ = std::make_unique<engine::SqliteStatement>(
        db_,
        "INSERT OR IGNORE INTO events (id, install, service, name, time_ms, day, level, params, received_ms)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    install_ = std::make_unique<engine::SqliteStatement>(
        db_,
        "INSERT INTO installs (install, properties, last_seen_ms) VALUES (?1, ?2, ?3)"
        " ON CONFLICT (install) DO UPDATE SET properties = excluded.properties, last_seen_ms = excluded.last_seen_ms");
    reject_ = std::make_unique<engine::SqliteStatement>(
        db_, "INSERT OR IGNORE INTO rejected (id, install, name, received_ms) VALUES (?1, ?2, ?3, ?4)");
    for (const auto* statement : {insert_.get(), install_.get(), reject_.get()})
        if (statement->PrepareResult() != SQLITE_OK) error_ = "cannot prepare the event store: " + db_.LastError();
}

bool EventStore::Run(const char* sql) { return db_.Exec(sql) == SQLITE_OK; }

// All or nothing: a failure answers zero for both counts, even when earlier events of the batch
// had gone in. A batch of three new events in which two share an id gives stored 2 and duplicates
// 1.
EventStore::Outcome EventStore::Store(const EventBatch& batch, std::int64_t receivedMs) {
    Outcome outcome;
    std::lock_guard lock(mutex_);
    if (!error_.empty() || !Run("BEGIN")) return {0, 0, false};
    for (const ReceivedEvent& event : batch.events) {
        insert_->BindText(1, event.id);
        insert_->BindText(2, batch.install);
        insert_->BindText(3, event.service);
        insert_->BindText(4, event.name);
        insert_->BindInt(5, event.timeMs);
        insert_->BindText(6, UtcDay(event.timeMs));
        std::int64_t level = 0;
        if (LevelOf(event, level)) insert_->BindInt(7, level);
        insert_->BindText(8, JsonOfTexts(event.params));
        insert_->BindInt(9, receivedMs);
        const int step = insert_->Step();
        // Reset comes before the check, so it runs on the failure path too. SQLITE_DONE covers
        // both a new row and an ignored id; sqlite3_changes below tells them apart with 1 or 0.
        insert_->Reset();
        if (step != SQLITE_DONE) {
            Run("ROLLBACK");
            return {0, 0, false};
        }
        (sqlite3_changes(db_.Handle()) > 0 ? outcome.stored : outcome.duplicates) += 1;
    }
    install_->BindText(1, batch.install);
    install_->BindText(2, JsonOfTexts(batch.properties));
    install_->BindInt(3, receivedMs);
    const int step = install_->Step();
    install_->Reset();
    // A COMMIT that fails, for instance on a busy database, can leave the transaction open;
    // without the ROLLBACK the next BEGIN would then fail.
    if (step != SQLITE_DONE || !Run("COMMIT")) {
        Run("ROLLBACK");
        return {0, 0, false};
    }
    return outcome;
}

bool EventStore::Reject(const EventBatch& batch, const std::vector<const ReceivedEvent*>& refused,
                        std::int64_t receivedMs) {
    std::lock_guard lock(mutex_);
    if (!error_.empty() || !Run("BEGIN")) return false;
    for (const ReceivedEvent* event : refused) {
        reject_->BindText(1, event->id);
        reject_->BindText(2, batch.install);
        reject_->BindText(3, event->name);
        reject_->BindInt(4, receivedMs);
        const int step = reject_->Step();
        reject_->Reset();
        if (step != SQLITE_DONE) {
            Run("ROLLBACK");
            return false;
        }
    }
    return Run("COMMIT");
}

DashboardData EventStore::Dashboard(int days, int loadingBuckets) const {
    DashboardData data;
    std::lock_guard lock(mutex_);
    if (!error_.empty()) return data;
    // A CASE without ELSE gives NULL, which COUNT skips, so each column counts installs and not
    // events: one install that fails level 3 five times adds one to that level's failures.
    const std::string funnel =
        std::string("SELECT level,"
                    " COUNT(DISTINCT CASE WHEN name = 'level_begin' THEN install END),"
                    " COUNT(DISTINCT CASE WHEN name = 'level_success' THEN install END),"
                    " COUNT(DISTINCT CASE WHEN name IN ") +
        kFailed +
        " THEN install END),"
        " COUNT(DISTINCT CASE WHEN name = 'level_fail_add_time' THEN install END)"
        " FROM events WHERE service = 'analytics' AND level IS NOT NULL AND name IN"
        " ('level_begin', 'level_success', 'level_fail_add_time', 'level_fail_time_up', 'level_fail_box_full')"
        " GROUP BY level ORDER BY level";
    for (engine::SqliteStatement q(db_, funnel.c_str()); q.Step() == SQLITE_ROW;)
        data.funnel.push_back({static_cast<int>(q.ColumnInt(0)), q.ColumnInt(1), q.ColumnInt(2), q.ColumnInt(3),
                               q.ColumnInt(4)});
    {
        // Newest first with LIMIT picks the latest days; inserting each row at the front then
        // leaves them oldest first. A day without events has no row.
        engine::SqliteStatement q(db_,
                                  "SELECT day, COUNT(DISTINCT install) FROM events WHERE service = 'analytics'"
                                  " GROUP BY day ORDER BY day DESC LIMIT ?1");
        q.BindInt(1, days);
        while (q.Step() == SQLITE_ROW) data.activeInstalls.insert(data.activeInstalls.begin(), {q.ColumnText(0), q.ColumnInt(1)});
    }
    for (const char* milestone : kMilestones) {
        engine::SqliteStatement q(db_,
                                  "SELECT COUNT(DISTINCT install) FROM events WHERE service = 'analytics' AND name = ?1");
        q.BindText(1, milestone);
        data.milestones.push_back({milestone, q.Step() == SQLITE_ROW ? q.ColumnInt(0) : 0});
    }
    {
        // SQLite's IN and = yield 1 or 0, so SUM counts the matches. WHERE repeats the names to
        // keep days without ad events out of the result.
        const std::string ads = std::string("SELECT day, SUM(name IN ") + kImpressions +
                                "), SUM(name = 'ad_rewarded') FROM events WHERE service = 'analytics' AND (name IN " +
                                kImpressions + " OR name = 'ad_rewarded') GROUP BY day ORDER BY day DESC LIMIT ?1";
        engine::SqliteStatement q(db_, ads.c_str());
        q.BindInt(1, days);
        while (q.Step() == SQLITE_ROW) data.ads.insert(data.ads.begin(), {q.ColumnText(0), q.ColumnInt(1), q.ColumnInt(2)});
    }
    for (int b = 0; b < loadingBuckets; ++b) data.loadingTimes.push_back({b, 0});
    {
        engine::SqliteStatement q(db_,
                                  "SELECT CAST(json_extract(params, '$.time') AS INTEGER) AS t, COUNT(*) FROM events"
                                  " WHERE service = 'analytics' AND name = 'loading_time' GROUP BY t");
        while (q.Step() == SQLITE_ROW) {
            const std::int64_t seconds = q.ColumnInt(0);
            if (seconds < 0 || data.loadingTimes.empty()) continue;
            // The last bucket takes all longer times: with 10 buckets, 14 seconds lands in bucket
            // 9. The check above keeps a bucket count of 0 from indexing an empty list.
            const auto bucket = static_cast<std::size_t>(std::min<std::int64_t>(seconds, loadingBuckets - 1));
            data.loadingTimes[bucket].launches += q.ColumnInt(1);
        }
    }
    // The totals below span every service, unlike the queries above.
    auto count = [this](const char* sql) {
        engine::SqliteStatement q(db_, sql);
        return q.Step() == SQLITE_ROW ? q.ColumnInt(0) : 0;
    };
    data.events = count("SELECT COUNT(*) FROM events");
    data.installs = count("SELECT COUNT(*) FROM installs");
    data.rejected = count("SELECT COUNT(*) FROM rejected");
    return data;
}

}  // namespace server
