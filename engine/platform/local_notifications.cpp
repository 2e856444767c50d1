/*
 * Keeps one process-wide notification schedule in memory and mirrors it to a JSON file in the data
 * folder. Scheduling and cancelling reach it through Loaded, which reads the file on first use and
 * again when the folder's root changes, and they only mark it dirty. BeginFrame takes out what is
 * due about once a second, shows it if the app is away, and ends with Save, which writes only when
 * something changed. Channels are not written, so each run must register them again.
 */
#include "engine/platform/local_notifications.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/log/log.h"
#include "engine/loop/engine.h"
#include "engine/platform/notification_display.h"
#include "engine/store/data_folder.h"
#include "engine/store/file_io.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFile = "/notifications.json";
constexpr std::size_t kMaxFileBytes = 1 << 20;

struct Service {
    fs::path loadedFor;  // the data folder it was read from
    bool loaded = false;
    bool dirty = false;
    // The highest id given out. It is saved with the schedule and survives cancelling, so a later
    // notification does not reuse an id.
    int lastId = 0;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> pending;
    std::optional<int> opened;
    bool saidNotShown = false;
};

Service& State() {
    static Service service;
    return service;
}

// at() throws on a missing key and get() on a wrong type. Catching both here costs one bad entry,
// not the whole schedule.
std::optional<ScheduledNotification> Read(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    ScheduledNotification n;
    try {
        n.id = j.at("id").get<int>();
        n.channel = j.at("channel").get<std::string>();
        n.title = j.at("title").get<std::string>();
        n.message = j.at("message").get<std::string>();
        n.fireAt = j.at("fire_at").get<std::int64_t>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return n;
}

// The schedule of this data folder, read once.
Service& Loaded() {
    Service& s = State();
    const fs::path root = DataFolder::Current().Root();
    if (s.loaded && s.loadedFor == root) return s;
    // The opened notification can be set through State before the schedule is first loaded; the
    // reset below would lose it.
    const std::optional<int> opened = s.opened;
    s = Service{};
    s.opened = opened;
    // Set before reading, so a missing or unreadable file is not tried again on each call.
    s.loaded = true;
    s.loadedFor = root;
    const std::optional<fs::path> path = DataFolder::Current().Resolve(kFile);
    if (!path) return s;
    const FileContent content = ReadFileChecked(*path, kMaxFileBytes);
    if (content.status == FileContent::Status::Missing) return s;
    const nlohmann::json j = nlohmann::json::parse(content.bytes, nullptr, false);
    if (content.status != FileContent::Status::Read || !j.is_object() || !j.contains("pending") ||
        !j["pending"].is_array()) {
        Log::Error("the notification schedule in the data folder is unreadable; it starts empty");
        return s;
    }
    s.lastId = j.value("last_id", 0);
    for (const nlohmann::json& item : j["pending"])
        if (std::optional<ScheduledNotification> n = Read(item)) {
            s.pending.push_back(*n);
            // Guards against a last_id that lags behind the entries: last_id 4 with a pending id 7
            // makes the next id 8.
            s.lastId = std::max(s.lastId, n->id);
        }
    return s;
}

void Save() {
    Service& s = State();
    if (!s.dirty) return;
    // Cleared before the write is tried: after a failure the next attempt waits for another change
    // instead of coming every frame.
    s.dirty = false;
    DataFolder& folder = DataFolder::Current();
    const std::optional<fs::path> path = folder.Resolve(kFile);
    if (!path || !folder.Writable()) return;
    nlohmann::json pending = nlohmann::json::array();
    for (const ScheduledNotification& n : s.pending)
        pending.push_back(
            {{"id", n.id}, {"channel", n.channel}, {"title", n.title}, {"message", n.message}, {"fire_at", n.fireAt}});
    const nlohmann::json file = {{"last_id", s.lastId}, {"pending", std::move(pending)}};
    if (!WriteFileAtomic(*path, file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)) &&
        !folder.NoteWriteFailure(errno))
        Log::Error("the notification schedule could not be written to " + path->string());
}

std::int64_t NowSeconds(const Engine& engine) { return engine.GetClock().UnixSeconds(); }

}  // namespace

void RegisterNotificationChannel(const NotificationChannel& channel) {
    Service& s = Loaded();
    // Registering an id again replaces the channel and moves it to the end of the list.
    std::erase_if(s.channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    s.channels.push_back(channel);
}

std::vector<NotificationChannel> NotificationChannels() { return Loaded().channels; }

int ScheduleNotification(const std::string& channel, const std::string& title, const std::string& message,
                         std::int64_t fireAt) {
    Service& s = Loaded();
    const int id = ++s.lastId;
    s.pending.push_back({id, channel, title, message, fireAt});
    s.dirty = true;
    return id;
}

void CancelAllNotifications() {
    Service& s = Loaded();
    if (!s.pending.empty()) s.dirty = true;
    s.pending.clear();
}

std::vector<ScheduledNotification> PendingNotifications() { return Loaded().pending; }

void SetLaunchNotification(std::optional<int> id) { State().opened = id; }

std::optional<int> TakeOpenedNotification() {
    std::optional<int> id = State().opened;
    State().opened.reset();
    return id;
}

void NoteNotificationOpened(int id) { State().opened = id; }

void NotificationSystem::BeginFrame() {
    PumpSystemNotifications();
    Service& s = Loaded();
    const double now = engine_.GetClock().MonotonicSeconds();
    // The monotonic clock paces the checks, so setting the system time does not disturb them; due
    // times are compared with the wall clock. The initial -1 makes the first frame check at once.
    if (lastCheck_ < 0 || now - lastCheck_ >= 1) {
        lastCheck_ = now;
        const std::int64_t wall = NowSeconds(engine_);
        const bool away = !focused_ || paused_;
        std::vector<ScheduledNotification> due;
        for (auto it = s.pending.begin(); it != s.pending.end();) {
            // At wall time 1000 an entry for 1001 stays, while 1000 and 999 are due.
            if (it->fireAt > wall) {
                ++it;
                continue;
            }
            if (away) due.push_back(*it);
            // Due entries leave the schedule whether or not they are shown, so one that fell due
            // while the game was closed is dropped if the app has focus at the first check.
            it = s.pending.erase(it);
            s.dirty = true;
        }
        for (const ScheduledNotification& n : due) {
            std::string why;
            if (!ShowSystemNotification(n.id, n.title, n.message, why) && !s.saidNotShown) {
                s.saidNotShown = true;
                Log::Info("notifications are not shown on this desktop (" + why + ")");
            }
        }
    }
    Save();
}

void NotificationSystem::AppFocused(bool focused) {
    focused_ = focused;
    if (!focused) Save();
}

void NotificationSystem::AppPaused(bool paused) {
    paused_ = paused;
    if (paused) Save();
}

}  // namespace engine
