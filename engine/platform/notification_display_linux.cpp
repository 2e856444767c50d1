// Desktop notifications through libnotify, over the session bus.
#include <libnotify/notify.h>

#include <cstdlib>
#include <vector>

#include "engine/platform/local_notifications.h"
#include "engine/platform/notification_display.h"

namespace engine {

namespace {

constexpr const char* kAppName = "Pair Match";

// Each entry stands for the one reference that notify_notification_new returned, held until Closed
// releases it.
struct Shown {
    NotifyNotification* notification;
    int id;
};

std::vector<Shown>& Showing() {
    static std::vector<Shown> showing;
    return showing;
}

// A variable that is set but empty counts as no bus.
bool HaveSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address && *address;
}

void Clicked(NotifyNotification*, char*, gpointer data) { NoteNotificationOpened(GPOINTER_TO_INT(data)); }

// The entry goes before the reference does, so the list holds no dangling pointer. An emptied list
// also stops the pumping.
void Closed(NotifyNotification* notification, gpointer) {
    std::erase_if(Showing(), [&](const Shown& s) { return s.notification == notification; });
    g_object_unref(notification);
}

}  // namespace

bool ShowSystemNotification(int id, const std::string& title, const std::string& message, std::string& why) {
    if (!HaveSessionBus()) {
        why = "no session bus";
        return false;
    }
    if (!notify_is_initted() && !notify_init(kAppName)) {
        why = "the notification library could not start";
        return false;
    }
    NotifyNotification* notification = notify_notification_new(title.c_str(), message.c_str(), nullptr);
    // Notification services invoke the action named "default" when the notification itself is
    // clicked. The id travels inside the pointer, so there is nothing to free.
    notify_notification_add_action(notification, "default", "Play", Clicked, GINT_TO_POINTER(id), nullptr);
    g_signal_connect(notification, "closed", G_CALLBACK(Closed), nullptr);
    GError* error = nullptr;
    if (!notify_notification_show(notification, &error)) {
        why = error ? error->message : "the notification service did not take it";
        if (error) g_error_free(error);
        // A notification that was not shown never enters the list and gets no closed signal, so
        // its reference is released here.
        g_object_unref(notification);
        return false;
    }
    Showing().push_back({notification, id});
    return true;
}

void PumpSystemNotifications() {
    // Clicks and closes arrive through GLib's main loop, which nothing else runs.
    if (Showing().empty()) return;
    // FALSE keeps the call from blocking: the loop handles what is ready and ends, so the frame
    // does not wait.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

}  // namespace engine
