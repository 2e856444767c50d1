// The leaderboard in one SQLite file: the default for a single server.
#include <sqlite3.h>

#include <mutex>

#include "engine/store/sqlite_database.h"
#include "server/leaderboard_store.h"

namespace server {

namespace {

// Runs at every start, hence IF NOT EXISTS. token_hash may be NULL because an install is inserted
// before its token is set, and UNIQUE accepts several NULLs. Its index also serves the lookup by
// token. scores_by_rank has the same column order as the ORDER BY in Rows, so a page can be read
// without sorting; change the two together.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS installs (digest TEXT PRIMARY KEY, secret_hash TEXT NOT NULL, name TEXT NOT NULL,"
    " registered_ms INTEGER NOT NULL, token_hash TEXT UNIQUE) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS scores (board TEXT NOT NULL, digest TEXT NOT NULL, score INTEGER NOT NULL,"
    " at_sec INTEGER NOT NULL, PRIMARY KEY (board, digest)) WITHOUT ROWID;"
    "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, score DESC, at_sec, digest DESC);"
    "CREATE TABLE IF NOT EXISTS requests (key TEXT PRIMARY KEY, window INTEGER NOT NULL, count INTEGER NOT NULL)"
    " WITHOUT ROWID;";

// One connection serves all threads, and each database operation after Open holds the mutex from
// its first statement to its last. That also keeps the connection's last error and change count
// tied to the statement that caused them.
class SqliteLeaderboard final : public LeaderboardStore {
public:
    explicit SqliteLeaderboard(std::filesystem::path file) : file_(std::move(file)) {}

    // Must succeed before any other database call. The chain stops at the first step that fails,
    // so LastError describes that step. In WAL mode, synchronous=NORMAL may lose the latest
    // commits on a power failure but does not corrupt the file.
    bool Open(std::string& error) {
        if (db_.Open(file_) != SQLITE_OK || db_.Exec("PRAGMA journal_mode=WAL") != SQLITE_OK ||
            db_.Exec("PRAGMA synchronous=NORMAL") != SQLITE_OK || db_.Exec(kSchema) != SQLITE_OK) {
            error = "cannot open " + file_.string() + ": " + db_.LastError();
            return false;
        }
        return true;
    }

    // Looks the install up, adds it when unknown, then sets its token, all in one transaction, so
    // an exception on the way leaves neither a new install nor a changed token behind.
    SignIn SignInInstall(const std::string& digest, const std::string& secretHash, const std::string& defaultName,
                         const std::string& tokenHash, std::int64_t nowMs, LeaderboardInstall& install) override {
        std::lock_guard lock(mutex_);
        // Declared after the lock, so it is destroyed first and a rollback still runs under the
        // mutex.
        Transaction transaction(db_);
        {
            // The inner scope ends the lifetime of find and add before the token update and the
            // commit.
            engine::SqliteStatement find(db_, "SELECT secret_hash, name, registered_ms FROM installs WHERE digest = ?1");
            find.BindText(1, digest);
            if (find.Step() == SQLITE_ROW) {
                // Leaving here rolls back a transaction that has written nothing; the existing
                // token stays valid.
                if (find.ColumnText(0) != secretHash) return SignIn::WrongSecret;
                // A known install keeps its stored name and registration time; defaultName and
                // nowMs are used for a new one only.
                install = {digest, find.ColumnText(1), find.ColumnInt(2)};
            } else {
                engine::SqliteStatement add(
                    db_, "INSERT INTO installs (digest, secret_hash, name, registered_ms) VALUES (?1, ?2, ?3, ?4)");
                add.BindText(1, digest);
                add.BindText(2, secretHash);
                add.BindText(3, defaultName);
                add.BindInt(4, nowMs);
                Check(add.Step());
                install = {digest, defaultName, nowMs};
            }
        }
        // Serves both paths: it fills the NULL of a new install and overwrites the token of a
        // known one, after which the old token matches no row.
        engine::SqliteStatement token(db_, "UPDATE installs SET token_hash = ?1 WHERE digest = ?2");
        token.BindText(1, tokenHash);
        token.BindText(2, digest);
        Check(token.Step());
        transaction.Commit();
        return SignIn::SignedIn;
    }

    // The token hash is UNIQUE, so at most one row can match and a single step is enough.
    std::optional<LeaderboardInstall> InstallOf(const std::string& tokenHash) override {
        std::lock_guard lock(mutex_);
        engine::SqliteStatement find(db_, "SELECT digest, name, registered_ms FROM installs WHERE token_hash = ?1");
        find.BindText(1, tokenHash);
        if (find.Step() != SQLITE_ROW) return std::nullopt;
        return LeaderboardInstall{find.ColumnText(0), find.ColumnText(1), find.ColumnInt(2)};
    }

    // Keeps one row per key, holding the latest window and its count, where the Redis store has a
    // key per window. windowMs must not be zero.
    bool Allow(const std::string& key, int limit, std::int64_t windowMs, std::int64_t nowMs) override {
        std::lock_guard lock(mutex_);
        const std::int64_t window = nowMs / windowMs;
        // Bare column names mean the stored row, excluded the new values. A stored window 2 with
        // count 3 becomes 4 for another request in window 2, and 1 for a request in window 3. The
        // CASE sees the old window although the same statement replaces it, because SQLite
        // evaluates the right-hand sides before assigning.
        engine::SqliteStatement count(
            db_,
            "INSERT INTO requests (key, window, count) VALUES (?1, ?2, 1) ON CONFLICT (key) DO UPDATE SET"
            " count = CASE WHEN window = excluded.window THEN count + 1 ELSE 1 END, window = excluded.window"
            " RETURNING count");
        count.BindText(1, key);
        count.BindInt(2, window);
        // RETURNING makes the upsert yield a row, so anything else is a failure.
        if (count.Step() != SQLITE_ROW) throw LeaderboardStoreUnavailable(db_.LastError());
        return count.ColumnInt(0) <= limit;
    }

    std::optional<BestScore> Best(const std::string& board, const std::string& digest) override {
        std::lock_guard lock(mutex_);
        engine::SqliteStatement find(db_, "SELECT score, at_sec FROM scores WHERE board = ?1 AND digest = ?2");
        find.BindText(1, board);
        find.BindText(2, digest);
        if (find.Step() != SQLITE_ROW) return std::nullopt;
        // Times are stored in whole seconds: a score submitted at 1999 ms reads back as 1000 ms.
        return BestScore{find.ColumnInt(0), find.ColumnInt(1) * 1000};
    }

    // The WHERE on the update lets a higher score through and nothing else, so repeating a level
    // keeps the earlier time and with it the better place among equals.
    bool Submit(const std::string& board, const std::string& digest, std::int64_t score, std::int64_t nowMs) override {
        std::lock_guard lock(mutex_);
        engine::SqliteStatement put(db_,
                                    "INSERT INTO scores (board, digest, score, at_sec) VALUES (?1, ?2, ?3, ?4)"
                                    " ON CONFLICT (board, digest) DO UPDATE SET score = excluded.score,"
                                    " at_sec = excluded.at_sec WHERE excluded.score > score");
        put.BindText(1, board);
        put.BindText(2, digest);
        put.BindInt(3, score);
        put.BindInt(4, nowMs / 1000);
        Check(put.Step());
        // An insert or a raised score counts 1, a skipped update 0: with 12 stored, 12 gives false
        // and 13 gives true. Must be read under the same lock, since the count belongs to the
        // connection's latest change.
        return sqlite3_changes(db_.Handle()) > 0;
    }

    // Ranks count from 1 with both ends included: 11 to 20 becomes LIMIT 10 OFFSET 10. The order
    // is higher score, then earlier second, then greater digest, the same as in the Redis store.
    std::vector<LeaderboardRow> Rows(const std::string& board, std::int64_t first, std::int64_t last) override {
        std::vector<LeaderboardRow> rows;
        if (first < 1) first = 1;
        if (last < first) return rows;
        std::lock_guard lock(mutex_);
        engine::SqliteStatement page(db_,
                                     "SELECT s.digest, i.name, s.score FROM scores s JOIN installs i ON i.digest = s.digest"
                                     " WHERE s.board = ?1 ORDER BY s.score DESC, s.at_sec, s.digest DESC"
                                     " LIMIT ?2 OFFSET ?3");
        page.BindText(1, board);
        page.BindInt(2, last - first + 1);
        page.BindInt(3, first - 1);
        // The query returns no rank; it follows from the position, starting at first. A page past
        // the end simply has fewer rows or none.
        for (std::int64_t rank = first; page.Step() == SQLITE_ROW; ++rank)
            rows.push_back({rank, page.ColumnText(0), page.ColumnText(1), page.ColumnInt(2)});
        return rows;
    }

    // Counts the scores that stand ahead and adds one. With scores 9 at second 50, 7 at second 40
    // and 7 at second 60, the last has two ahead and ranks 3. The comparison must mirror the ORDER
    // BY in Rows, or a rank would disagree with the page it appears on.
    std::optional<std::int64_t> Rank(const std::string& board, const std::string& digest) override {
        std::lock_guard lock(mutex_);
        engine::SqliteStatement rank(
            db_,
            "SELECT COUNT(*) + 1 FROM scores o, scores m WHERE m.board = ?1 AND m.digest = ?2 AND o.board = ?1 AND"
            " (o.score > m.score OR (o.score = m.score AND (o.at_sec < m.at_sec OR"
            " (o.at_sec = m.at_sec AND o.digest > m.digest))))");
        rank.BindText(1, board);
        rank.BindText(2, digest);
        // An aggregate yields a row even when nothing matches, so an install without a score would
        // come out as rank 1. This query tells the two apart and is stepped first.
        engine::SqliteStatement has(db_, "SELECT 1 FROM scores WHERE board = ?1 AND digest = ?2");
        has.BindText(1, board);
        has.BindText(2, digest);
        if (has.Step() != SQLITE_ROW || rank.Step() != SQLITE_ROW) return std::nullopt;
        return rank.ColumnInt(0);
    }

    // An unknown digest matches no row and is not an error. Rows joins the name in, so the new one
    // shows on every board.
    void Rename(const std::string& digest, const std::string& name) override {
        std::lock_guard lock(mutex_);
        engine::SqliteStatement rename(db_, "UPDATE installs SET name = ?1 WHERE digest = ?2");
        rename.BindText(1, name);
        rename.BindText(2, digest);
        Check(rename.Step());
    }

    std::string Describe() const override { return "SQLite " + file_.string(); }

private:
    // Rolled back unless committed.
    class Transaction {
    public:
        // IMMEDIATE takes the write lock at the start, not at the first write, so no other
        // connection can change the install between the lookup and the insert.
        explicit Transaction(engine::SqliteDatabase& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }
        ~Transaction() {
            // Reached on an early return and when an exception passes through.
            if (!done_) db_.Exec("ROLLBACK");
        }
        void Commit() {
            done_ = true;
            if (db_.Exec("COMMIT") != SQLITE_OK) throw LeaderboardStoreUnavailable(db_.LastError());
        }

    private:
        engine::SqliteDatabase& db_;
        bool done_ = false;
    };

    // Both DONE and ROW mean the step succeeded. Call it with the mutex held, directly after the
    // step, so that the message belongs to it.
    void Check(int step) const {
        if (step != SQLITE_DONE && step != SQLITE_ROW) throw LeaderboardStoreUnavailable(db_.LastError());
    }

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    engine::SqliteDatabase db_;
};

}  // namespace

// Returns null with the reason in error when the file cannot be opened or prepared.
std::unique_ptr<LeaderboardStore> OpenSqliteLeaderboard(const std::filesystem::path& file, std::string& error) {
    auto store = std::make_unique<SqliteLeaderboard>(file);
    if (!store->Open(error)) return nullptr;
    return store;
}

}  // namespace server
