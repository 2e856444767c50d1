#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/engine_system.h"

namespace engine {

class Engine;

// The device's local notification service: channels, notifications set for
// a time, cancelling them all, and the notification the app was opened
// from. The pending schedule is kept in the data folder
// ("notifications.json", replaced whole and atomically whenever it has
// changed by the end of a frame, and whenever the app loses focus or goes
// to the background). A notification that falls due while the game is in
// the background is shown through the desktop's notification service; one
// that falls due while the player is in the game is dropped.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // the service's scale: 3 is "default"
};

struct ScheduledNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string message;
    std::int64_t fireAt = 0;  // Unix seconds
};

void RegisterNotificationChannel(const NotificationChannel& channel);
std::vector<NotificationChannel> NotificationChannels();
// The new notification's id.
int ScheduleNotification(const std::string& channel, const std::string& title, const std::string& message,
                         std::int64_t fireAt);
void CancelAllNotifications();
std::vector<ScheduledNotification> PendingNotifications();

// The launch came from a notification (desktop: --from-notification ID).
void SetLaunchNotification(std::optional<int> id);
// The notification the app was opened from, once: the launch's, or one the
// player clicked while the game ran.
std::optional<int> TakeOpenedNotification();
// Said by the display when the player clicks a notification shown.
void NoteNotificationOpened(int id);

// The service's work between frames: the schedule kept, due notifications
// shown while the app is away.
class NotificationSystem final : public EngineSystem {
public:
    explicit NotificationSystem(Engine& engine) : engine_(engine) {}
    void BeginFrame() override;
    void AppFocused(bool focused) override;
    void AppPaused(bool paused) override;

private:
    Engine& engine_;
    bool focused_ = true;
    bool paused_ = false;
    double lastCheck_ = -1;
};

}  // namespace engine
