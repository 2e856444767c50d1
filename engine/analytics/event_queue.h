#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/sqlite_database.h"

namespace engine {

// One event waiting for the server.
struct QueuedEvent {
    std::int64_t seq = 0;  // order in the queue
    std::string id;       // 32 hex digits, made when it was queued
    std::string service;  // the sink that sent it: "analytics", "attribution"
    std::string name;
    std::int64_t timeMs = 0;  // Unix time in milliseconds
    std::string params;       // a JSON object of texts
};

// The events the sinks have sent, kept in "events.db" in the data folder
// until the server has them. An event is committed before Append returns:
// a killed process loses none (WAL, synchronous=NORMAL: only a power cut can
// take the last few commits, as with the settings store). At most `capacity`
// are kept; beyond that the oldest go, each with a "dropped" line. A damaged
// file is moved aside and a new queue started; where nothing can be written
// the queue lives in memory for the run. For the main thread.
class EventQueue {
public:
    static constexpr std::size_t kCapacity = 10000;
    static constexpr std::string_view kFileName = "events.db";
    // Parameters beyond this are a caller's mistake, not an event.
    static constexpr std::size_t kMaxParamsBytes = 8192;

    // An empty path keeps the queue in memory.
    explicit EventQueue(const std::filesystem::path& file, std::size_t capacity = kCapacity);
    ~EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    // The queue of DataFolder::Current(), opened on first use (and again when
    // the data folder is another one).
    static EventQueue& Current();

    // False when the events are kept in memory only.
    bool Durable() const { return durable_; }
    // False when not even memory could take them.
    bool Usable() const { return insert_ != nullptr; }
    std::size_t Size() const { return size_; }
    // Dropped for want of room since the file was made.
    std::int64_t Dropped() const { return dropped_; }

    // Queues the event with a new id and the given time; false (with an
    // error line) when it could not be kept.
    bool Append(std::string_view service, std::string_view name, std::string_view paramsJson, std::int64_t timeMs);
    // Runs `append` (calls of Append) as one commit: the events of one game
    // event fanned out to several sinks are kept all or none, at the cost of
    // one commit. Appends inside are not kept until it returns.
    void Together(const std::function<void()>& append);
    // The oldest `count` events, oldest first.
    std::vector<QueuedEvent> Oldest(std::size_t count) const;
    // Removes these events (by seq: the server has them); others are ignored.
    void Remove(const std::vector<std::int64_t>& seqs);

    // A value each batch carries along, per sink: the analytics user properties.
    void SetProperty(std::string_view service, std::string_view name, std::string_view value);
    std::map<std::string, std::string> Properties(std::string_view service) const;

private:
    bool OpenFile(const std::filesystem::path& file);
    bool Prepare();
    void Reset();
    std::string NewId();

    std::unique_ptr<SqliteDatabase> db_;
    std::unique_ptr<SqliteStatement> insert_, dropOldest_, remove_, setDropped_;
    std::size_t capacity_;
    std::size_t size_ = 0;
    std::int64_t dropped_ = 0;
    bool durable_ = false;
    int together_ = 0;             // depth of Together calls
    bool queuedTogether_ = false;  // an event was appended inside them
    std::mt19937_64 ids_;
};

}  // namespace engine
