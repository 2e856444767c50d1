/*
 * Flattens each analytics call into one line of text, the call's name followed by its values, and
 * hands it to StandInCalls.
 */
#include "game/services/event_manager.h"

#include <string>

#include "game/core/game_manager.h"
#include "game/util/stand_in_calls.h"

namespace game {

void BaseEventManager::Track(std::string_view eventName) {
    StandInCalls::Record("BaseEventManager.Track " + std::string(eventName));
}

void BaseEventManager::Track(std::string_view eventName, const std::map<std::string, std::string>& parameters) {
    std::string call = "BaseEventManager.Track " + std::string(eventName);
    // A std::map iterates in key order, so the text does not depend on insertion order: b=2 and
    // a=1 give "... a=1 b=2".
    for (const auto& [key, value] : parameters) call += " " + key + "=" + value;
    StandInCalls::Record(std::move(call));
}

void EventManager::TrackWithLevel(std::string_view eventName) {
    StandInCalls::Record("EventManager.TrackWithLevel " + std::string(eventName) + " " +
                         std::to_string(GameManager::Instance().currentLevelID));
}

void EventManager::ApplicationPause() { StandInCalls::Record("EventManager.ApplicationPause"); }

void EventManager::MarkLaunchEvent() { StandInCalls::Record("EventManager.MarkLaunchEvent"); }

}  // namespace game
