/*
 * Writes the tagged lines to the engine log. Every overload ends in the one taking plain text and
 * a text tag; the Tags overloads first consult the ignore list, which text tags bypass.
 */
#include "game/util/ex_debug.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/util/rich_text.h"

namespace game {

std::string_view TagName(Tags tag) {
    switch (tag) {
        case Tags::Null: return "Null";
        case Tags::TestWindow: return "TestWindow";
        case Tags::Shop: return "Shop";
        case Tags::FindObj: return "FindObj";
        case Tags::Activity: return "Activity";
        case Tags::Track: return "Track";
        case Tags::KeepDrop: return "KeepDrop";
        case Tags::FixBug: return "FixBug";
    }
    // Reached for a value that none of the cases names.
    return "Null";
}

bool ExDebug::Ignored(Tags tag) {
    return std::find(IgnoreDebugList.begin(), IgnoreDebugList.end(), tag) != IgnoreDebugList.end();
}

std::string ExDebug::DebugText(const std::string& message, std::string_view tag) {
    engine::Log::Info("[" + std::string(tag) + "]:" + message);
    return message;
}

std::string ExDebug::DebugText(const std::string& message, Tags tag) {
    if (Ignored(tag)) return message;
    // The text tag selects the overload that logs directly, without a second look at the ignore
    // list.
    DebugText(message, TagName(tag));
    // Test-window lines are repeated untagged.
    if (tag == Tags::TestWindow) DebugText(message, Tags::Null);
    return message;
}

std::string ExDebug::DebugText(const std::string& message, engine::Color color, Tags tag) {
    if (Ignored(tag)) return message;
    std::string wrapped = ChangeColor(message, color);
    DebugText(wrapped, TagName(tag));
    // The text is already coloured, so the plain overload repeats it; with Null on the ignore list
    // only this repeat is dropped.
    if (tag == Tags::TestWindow) DebugText(wrapped, Tags::Null);
    return wrapped;
}

std::string ExDebug::DebugText(const std::string& message, engine::Color color, std::string_view tag) {
    std::string wrapped = ChangeColor(message, color);
    DebugText(wrapped, tag);
    return wrapped;
}

}  // namespace game
