#pragma once

#include <string>

namespace engine {

// Puts a notification on the desktop (the platform's notification service).
// False, with nothing shown, when there is no service to show it; `why`
// then says so.
bool ShowSystemNotification(int id, const std::string& title, const std::string& message, std::string& why);
// Hands the service's news (a click on a notification shown) to the game:
// called between frames.
void PumpSystemNotifications();

}  // namespace engine
