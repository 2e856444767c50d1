/*
 * Reads the weekly reminder table, turns each entry into a delay from the present and hands it to
 * the engine as an absolute time. Losing focus drives the whole chain: cancel, read, schedule.
 * Gaining focus only checks whether a notification opened the app. Nothing is kept between calls,
 * so a changed language or clock takes effect at the next loss of focus.
 */
#include "game/services/local_notification_manager.h"

#include <nlohmann/json.hpp>

#include <cctype>

#include "engine/loop/engine.h"
#include "engine/platform/local_notifications.h"
#include "engine/store/file_io.h"
#include "engine/store/resources.h"
#include "game/services/event_manager.h"
#include "game/util/ex_debug.h"
#include "game/util/local_calendar.h"
#include "game/util/text_language.h"

namespace game {

namespace {

constexpr int kWeek = 604800;

std::string Lower(std::string text) {
    // tolower is undefined for negative values, which bytes above 127 are where char is signed;
    // hence the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The table of the player's language sits in i18n/<language>/; English is the default one.
std::string ScheduleResource() {
    const std::string own = "i18n/" + CurrentLanguageName() + "/NotificationInfo.json";
    return engine::FileExists(engine::Resources::Root() / own) ? own : "NotificationInfo";
}

// Keys are matched without regard to case; a member of the wrong type
// leaves the field as it was.
LocalNotificationManager::NotificationInfo EntryOf(const nlohmann::json& object) {
    LocalNotificationManager::NotificationInfo info;
    for (const auto& [key, value] : object.items()) {
        const std::string name = Lower(key);
        if (value.is_number_integer()) {
            // A number written as 9.0 is a float to the parser and does not get here, so that
            // field keeps its 0.
            const auto n = value.get<std::int32_t>();
            if (name == "dayofweek") info.dayOfWeek = n;
            if (name == "hour") info.hour = n;
            if (name == "minute") info.minute = n;
        } else if (value.is_string()) {
            if (name == "title") info.title = value.get<std::string>();
            if (name == "message") info.message = value.get<std::string>();
        }
    }
    return info;
}

}  // namespace

std::vector<LocalNotificationManager::NotificationInfo> LocalNotificationManager::ReadNotificationInfo() {
    std::vector<NotificationInfo> entries;
    const std::optional<std::string> text = engine::Resources::ReadText(ScheduleResource());
    // Parsing with exceptions off turns malformed text into a discarded value, so a missing file
    // and a broken one both end at the array check below.
    const nlohmann::json table = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!table.is_array()) {
        ExDebug::Debug("NotificationInfo is not a list of reminders; none scheduled", Tags::Null);
        return entries;
    }
    for (const nlohmann::json& item : table)
        if (item.is_object()) entries.push_back(EntryOf(item));
    return entries;
}

void LocalNotificationManager::RegisterNotifications() {
    // Scheduled reminders name this same id; Android does not show a notification whose channel it
    // does not know.
    engine::RegisterNotificationChannel({std::string(AndroidChannelId), "Daily Channel", "Daily notifications", 3});
}

void LocalNotificationManager::CancelAll() { engine::CancelAllNotifications(); }

void LocalNotificationManager::ScheduleLocalNotification(const std::string& title, const std::string& message,
                                                         int delaySeconds) {
    const std::int64_t now = LocalDateTime::Now().unixTime;
    engine::ScheduleNotification(std::string(AndroidChannelId), title, message, now + delaySeconds);
}

void LocalNotificationManager::SetupNotifications() {
    // Cancelling comes first, or each loss of focus would add another copy of the week. With an
    // empty table nothing stays pending.
    CancelAll();
    ScheduleWeek(ReadNotificationInfo());
}

void LocalNotificationManager::ScheduleWeek(const std::vector<NotificationInfo>& entries) {
    const LocalCalendar now = LocalCalendar::Of(LocalDateTime::Now());
    const int d = now.dayOfWeek, h = now.hour, m = now.minute;
    for (const NotificationInfo& e : entries) {
        // The differences may be negative one by one. On Wednesday (3) at 14:30, an entry for
        // Friday (5) at 9:05 gives -18000 + 172800 - 1500 = 153300 seconds, or 42 h 35 min. One
        // for Monday (1) at 20:00 gives -153000, and the added week makes it 451800.
        int delay = (e.hour - h) * 3600 + (e.dayOfWeek - d) * 86400 + (e.minute - m) * 60;
        // Hours alone decide: later in this very hour of today is next week.
        if (d > e.dayOfWeek || (d == e.dayOfWeek && h >= e.hour)) delay += kWeek;
        ScheduleLocalNotification(e.title, e.message, delay);
    }
}

void LocalNotificationManager::OnAppFocus(bool focused) {
    ExDebug::Debug(std::string("OnApplicationFocus: ") + (focused ? "True" : "False"), Tags::Null);
    if (!focused) {
        SetupNotifications();
        return;
    }
    if (engine::TakeOpenedNotification()) BaseEventManager::Track("open_notification");
}

}  // namespace game
