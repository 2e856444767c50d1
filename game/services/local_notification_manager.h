#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace game {

// Reminders to come back at fixed times of the week, from the built-in
// "NotificationInfo" table: each time the app loses focus every pending one
// is cancelled and the week is set again from now, so the next time of
// every entry is pending while the player is away. Opening the app from one
// is reported. Sits on the game manager's object.
class LocalNotificationManager : public engine::Component {
public:
    static constexpr std::string_view AndroidChannelId = "daily_channel";

    // One entry of the table; texts are shown as they are.
    struct NotificationInfo {
        std::int32_t dayOfWeek = 0;  // 0 = Sunday … 6 = Saturday
        std::int32_t hour = 0;
        std::int32_t minute = 0;
        std::string title;
        std::string message;
    };

    void RegisterNotifications();
    void SetupNotifications();
    // Each entry at its next time from now (the part of the setup after cancelling).
    void ScheduleWeek(const std::vector<NotificationInfo>& entries);
    void ScheduleLocalNotification(const std::string& title, const std::string& message, int delaySeconds);
    void CancelAll();
    void OnAppFocus(bool focused) override;

    // The table in the player's language (the English one when there is none).
    static std::vector<NotificationInfo> ReadNotificationInfo();
};

}  // namespace game
