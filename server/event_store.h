#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/store/sqlite_database.h"
#include "server/dashboard_data.h"
#include "server/event_batch.h"

namespace server {

// The events the games have sent, in "events.db" in the server's data
// folder (SQLite, WAL): each stored once by its id, however often a batch
// comes again; events of unknown names counted apart as rejected. Safe to
// use from every request thread.
class EventStore {
public:
    static constexpr const char* kFileName = "events.db";

    explicit EventStore(const std::filesystem::path& dataDir);
    EventStore(const EventStore&) = delete;
    EventStore& operator=(const EventStore&) = delete;

    // Empty when the store is usable; why not, otherwise.
    const std::string& Error() const { return error_; }

    struct Outcome {
        int stored = 0;
        int duplicates = 0;
        bool ok = true;
    };
    // The whole batch in one commit, and the install's properties.
    Outcome Store(const EventBatch& batch, std::int64_t receivedMs);
    // Counts these events as rejected (each id once); false if that failed.
    bool Reject(const EventBatch& batch, const std::vector<const ReceivedEvent*>& refused, std::int64_t receivedMs);

    // The dashboard's counts: the analytics service's events, the last `days` days.
    DashboardData Dashboard(int days, int loadingBuckets) const;

private:
    bool Run(const char* sql);

    mutable std::mutex mutex_;
    engine::SqliteDatabase db_;
    std::unique_ptr<engine::SqliteStatement> insert_, install_, reject_;
    std::string error_;
};

}  // namespace server
