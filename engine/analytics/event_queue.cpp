#include "engine/analytics/event_queue.h"

#include <sqlite3.h>

#include <chrono>
#include <optional>

#include "engine/analytics/event_capture.h"
#include "engine/log/log.h"
#include "engine/store/data_folder.h"
#include "engine/store/move_aside.h"
#include "engine/store/persistence_point.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events (seq INTEGER PRIMARY KEY, id TEXT NOT NULL, service TEXT NOT NULL,"
    " name TEXT NOT NULL, time_ms INTEGER NOT NULL, params TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS properties (service TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY (service, name));"
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value INTEGER NOT NULL);";

std::optional<std::int64_t> SingleInt(const SqliteDatabase& db, const char* sql) {
    SqliteStatement query(db, sql);
    if (query.PrepareResult() != SQLITE_OK || query.Step() != SQLITE_ROW) return std::nullopt;
    return query.ColumnInt(0);
}

bool SoundFile(SqliteDatabase& db) {
    SqliteStatement check(db, "PRAGMA quick_check(1)");
    return check.PrepareResult() == SQLITE_OK && check.Step() == SQLITE_ROW && check.ColumnText(0) == "ok";
}

}  // namespace

EventQueue::EventQueue(const fs::path& file, std::size_t capacity)
    : capacity_(capacity), ids_(std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32)) {
    if (!file.empty()) {
        if (OpenFile(file)) {
            durable_ = true;
            return;
        }
        // Moved aside and made anew, and still unusable: the folder itself is at fault.
        if (fs::exists(file)) MoveAside(file, std::chrono::system_clock::now(), {"-wal", "-shm"});
        if (OpenFile(file)) {
            durable_ = true;
            return;
        }
        Log::Error("the event queue cannot be kept in " + file.string() + "; events wait in memory for this run");
    }
    db_ = std::make_unique<SqliteDatabase>();
    if (db_->Open({}) != SQLITE_OK || db_->Exec(kSchema) != SQLITE_OK || !Prepare())
        Log::Error("the event queue cannot be kept even in memory; events are lost");
}

EventQueue::~EventQueue() { Reset(); }

void EventQueue::Reset() {
    insert_.reset();
    dropOldest_.reset();
    remove_.reset();
    setDropped_.reset();
    db_.reset();
}

bool EventQueue::OpenFile(const fs::path& file) {
    Reset();
    db_ = std::make_unique<SqliteDatabase>();
    const bool existed = fs::exists(file);
    const bool opened = db_->Open(file) == SQLITE_OK && (!existed || SoundFile(*db_)) &&
                        // Only this game's process opens its data folder (the folder lock): the
                        // log's index can live in its memory, which saves shared-memory locking
                        // at every commit and needs none where there is none (the browser).
                        db_->Exec("PRAGMA locking_mode=EXCLUSIVE") == SQLITE_OK &&
                        db_->Exec("PRAGMA journal_mode=WAL") == SQLITE_OK &&
                        db_->Exec("PRAGMA synchronous=NORMAL") == SQLITE_OK && db_->Exec(kSchema) == SQLITE_OK &&
                        Prepare();
    if (opened) return true;
    const std::string why = db_->LastError();
    Reset();
    if (existed) {
        const auto aside = MoveAside(file, std::chrono::system_clock::now(), {"-wal", "-shm"});
        Log::Error("the event queue " + file.string() + " is damaged (" + why + "); moved aside" +
                   (aside ? " to " + aside->filename().string() : std::string(" (it could not be moved)")) +
                   ", a new one started");
    }
    return false;
}

bool EventQueue::Prepare() {
    insert_ = std::make_unique<SqliteStatement>(
        *db_, "INSERT INTO events (id, service, name, time_ms, params) VALUES (?1, ?2, ?3, ?4, ?5)");
    dropOldest_ = std::make_unique<SqliteStatement>(*db_, "DELETE FROM events WHERE seq = (SELECT MIN(seq) FROM events)");
    remove_ = std::make_unique<SqliteStatement>(*db_, "DELETE FROM events WHERE seq = ?1");
    setDropped_ = std::make_unique<SqliteStatement>(*db_, "INSERT OR REPLACE INTO meta (key, value) VALUES ('dropped', ?1)");
    for (const auto* statement : {insert_.get(), dropOldest_.get(), remove_.get(), setDropped_.get()})
        if (statement->PrepareResult() != SQLITE_OK) return false;
    const auto size = SingleInt(*db_, "SELECT COUNT(*) FROM events");
    if (!size) return false;
    size_ = static_cast<std::size_t>(*size);
    dropped_ = SingleInt(*db_, "SELECT value FROM meta WHERE key = 'dropped'").value_or(0);
    return true;
}

EventQueue& EventQueue::Current() {
    static std::unique_ptr<EventQueue> queue;
    static fs::path openedFor;
    DataFolder& folder = DataFolder::Current();
    if (!queue || openedFor != folder.Root()) {
        queue.reset();
        openedFor = folder.Root();
        std::optional<fs::path> file;
        if (folder.Writable()) file = folder.Resolve(std::string("/") + std::string(kFileName));
        queue = std::make_unique<EventQueue>(file.value_or(fs::path()));
    }
    return *queue;
}

std::string EventQueue::NewId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int half = 0; half < 2; ++half) {
        const std::uint64_t bits = ids_();
        for (int nibble = 0; nibble < 16; ++nibble) id.push_back(kHex[(bits >> (nibble * 4)) & 0xF]);
    }
    return id;
}

bool EventQueue::Append(std::string_view service, std::string_view name, std::string_view paramsJson,
                        std::int64_t timeMs) {
    if (!insert_) return false;
    if (paramsJson.size() > kMaxParamsBytes) {
        Log::Error("event \"" + std::string(name) + "\" not queued: its parameters take " +
                   std::to_string(paramsJson.size()) + " bytes, more than " + std::to_string(kMaxParamsBytes));
        return false;
    }
    // The newest events say most about the player now; the oldest make room,
    // in the same commit as the new one.
    const bool full = size_ >= capacity_;
    if (full) db_->Exec("SAVEPOINT append");
    const bool dropped = full && dropOldest_->Step() == SQLITE_DONE && sqlite3_changes(db_->Handle()) > 0;
    if (full) dropOldest_->Reset();
    if (dropped) {
        setDropped_->BindInt(1, dropped_ + 1);
        setDropped_->Step();
        setDropped_->Reset();
    }
    const std::string id = NewId();
    insert_->BindText(1, id);
    insert_->BindText(2, service);
    insert_->BindText(3, name);
    insert_->BindInt(4, timeMs);
    insert_->BindText(5, paramsJson);
    bool kept = insert_->Step() == SQLITE_DONE;
    insert_->Reset();
    if (full) kept = kept && db_->Exec("RELEASE append") == SQLITE_OK;
    if (!kept) {
        if (full) db_->Exec("ROLLBACK TO append; RELEASE append");
        Log::Error("event \"" + std::string(name) + "\" not queued: " + db_->LastError());
        return false;
    }
    if (together_ == 0)
        PersistencePoint("event queued");
    else
        queuedTogether_ = true;
    EventCapture::Note({static_cast<std::int64_t>(sqlite3_last_insert_rowid(db_->Handle())), id, std::string(service),
                        std::string(name), timeMs, std::string(paramsJson)});
    if (dropped) {
        ++dropped_;
        --size_;
        Log::Warning("event queue full (" + std::to_string(capacity_) + " events): the oldest dropped, " +
                     std::to_string(dropped_) + " dropped in all");
    }
    ++size_;
    return true;
}

void EventQueue::Together(const std::function<void()>& append) {
    if (!db_) return append();
    if (together_++ == 0) {
        queuedTogether_ = false;
        db_->Exec("SAVEPOINT together");
    }
    append();
    if (--together_ > 0) return;
    if (db_->Exec("RELEASE together") != SQLITE_OK) {
        Log::Error("the event queue could not keep an event's records: " + db_->LastError());
        db_->Exec("ROLLBACK TO together; RELEASE together");
        return;
    }
    if (queuedTogether_) PersistencePoint("event queued");
}

std::vector<QueuedEvent> EventQueue::Oldest(std::size_t count) const {
    std::vector<QueuedEvent> events;
    if (!db_) return events;
    SqliteStatement select(*db_, "SELECT seq, id, service, name, time_ms, params FROM events ORDER BY seq LIMIT ?1");
    select.BindInt(1, static_cast<std::int64_t>(count));
    while (select.Step() == SQLITE_ROW) {
        events.push_back({select.ColumnInt(0), select.ColumnText(1), select.ColumnText(2), select.ColumnText(3),
                          select.ColumnInt(4), select.ColumnText(5)});
    }
    return events;
}

void EventQueue::Remove(const std::vector<std::int64_t>& seqs) {
    if (!remove_ || seqs.empty()) return;
    db_->Exec("BEGIN");
    std::size_t removed = 0;
    for (std::int64_t seq : seqs) {
        remove_->BindInt(1, seq);
        if (remove_->Step() == SQLITE_DONE) removed += static_cast<std::size_t>(sqlite3_changes(db_->Handle()));
        remove_->Reset();
    }
    if (db_->Exec("COMMIT") != SQLITE_OK) {
        db_->Exec("ROLLBACK");
        Log::Error("the event queue could not forget delivered events: " + db_->LastError());
        return;
    }
    PersistencePoint("delivered events forgotten");
    size_ -= std::min(removed, size_);
}

void EventQueue::SetProperty(std::string_view service, std::string_view name, std::string_view value) {
    if (!db_) return;
    SqliteStatement put(*db_, "INSERT OR REPLACE INTO properties (service, name, value) VALUES (?1, ?2, ?3)");
    put.BindText(1, service);
    put.BindText(2, name);
    put.BindText(3, value);
    if (put.Step() != SQLITE_DONE) Log::Error("event queue: property \"" + std::string(name) + "\" not kept: " + db_->LastError());
}

std::map<std::string, std::string> EventQueue::Properties(std::string_view service) const {
    std::map<std::string, std::string> properties;
    if (!db_) return properties;
    SqliteStatement select(*db_, "SELECT name, value FROM properties WHERE service = ?1");
    select.BindText(1, service);
    while (select.Step() == SQLITE_ROW) properties[select.ColumnText(0)] = select.ColumnText(1);
    return properties;
}

}  // namespace engine
