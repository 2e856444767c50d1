// Notifications in the browser: the page's Notification API, once the player
// has allowed them for the game's site. A click brings the game's tab back.
#include <emscripten.h>

#include <vector>

#include "engine/platform/local_notifications.h"
#include "engine/platform/notification_display.h"

namespace engine {

namespace {

// Clicks come from the page's event loop; the game hears of them between frames.
std::vector<int>& Clicked() {
    static std::vector<int> clicked;
    return clicked;
}

// 1 shown; 0 the browser has none; -1 not allowed (asked for, when it may ask).
EM_JS(int, pm_show_notification, (int id, const char* title, const char* message), {
    if (typeof Notification === "undefined") return 0;
    if (Notification.permission !== "granted") {
        if (Notification.permission === "default") Notification.requestPermission().catch(function () {});
        return -1;
    }
    var shown = new Notification(UTF8ToString(title), {body: UTF8ToString(message), tag: "pm-" + id});
    shown.onclick = function () {
        window.focus();
        shown.close();
        Module._pm_notification_clicked(id);
    };
    return 1;
});

}  // namespace

bool ShowSystemNotification(int id, const std::string& title, const std::string& message, std::string& why) {
    const int shown = pm_show_notification(id, title.c_str(), message.c_str());
    if (shown == 1) return true;
    why = shown == 0 ? "this browser shows no notifications" : "notifications are not allowed for this page";
    return false;
}

void PumpSystemNotifications() {
    std::vector<int> clicked;
    clicked.swap(Clicked());
    for (int id : clicked) NoteNotificationOpened(id);
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void pm_notification_clicked(int id) { engine::Clicked().push_back(id); }
