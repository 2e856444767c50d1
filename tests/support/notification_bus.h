#pragma once

#include <sys/types.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GMainContext GMainContext;
typedef struct _GMainLoop GMainLoop;

namespace testing_support {

// A session bus of the test's own (dbus-daemon on a socket in a temporary
// folder) with a desktop notification service on it that keeps what it is
// asked to show and can click a notification as a player would.
class NotificationBus {
public:
    // Empty when dbus-daemon is not installed (the test then skips).
    static std::string DaemonPath();

    NotificationBus();
    ~NotificationBus();
    NotificationBus(const NotificationBus&) = delete;
    NotificationBus& operator=(const NotificationBus&) = delete;

    // For DBUS_SESSION_BUS_ADDRESS; empty if the bus did not start.
    const std::string& Address() const { return address_; }

    struct Shown {
        unsigned id;
        std::string title, body;
        std::vector<std::string> actions;
    };
    std::vector<Shown> Notifications() const;
    // Waits (two seconds at most) until that many have been shown.
    bool AwaitShown(std::size_t count) const;
    // The player clicks the notification: its "default" action.
    void Click(unsigned id);

private:
    void Serve();
    friend struct NotificationBusCalls;

    pid_t daemon_ = -1;
    std::string folder_, address_;
    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    GDBusConnection* connection_ = nullptr;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Shown> shown_;
    bool ready_ = false;
};

}  // namespace testing_support
