/*
 * Turns a message of string or streamable type into text and hands it to the private DebugText
 * overload that matches the colour and tag given. A Tags value is checked against IgnoreDebugList,
 * a shared list whose changes count from the next call, while a free-text tag is logged
 * regardless.
 */
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "game/util/tags.h"

namespace game {

// Tagged debug lines, written to the engine log at information level as
// "[" + tag + "]:" + message. Each overload returns what it wrote (or would).
class ExDebug {
public:
    // Tags whose messages the Tags overloads suppress.
    static inline std::vector<Tags> IgnoreDebugList;

    template <class M>
    static std::string Debug(const M& message, Tags tag) {
        return DebugText(TextOf(message), tag);
    }
    template <class M>
    static std::string Debug(const M& message, engine::Color color, Tags tag) {
        return DebugText(TextOf(message), color, tag);
    }
    template <class M>
    static std::string Debug(const M& message, engine::Color color, std::string_view tag) {
        return DebugText(TextOf(message), color, tag);
    }
    template <class M>
    static std::string Debug(const M& message, std::string_view tag) {
        return DebugText(TextOf(message), tag);
    }

private:
    template <class M>
    static std::string TextOf(const M& message) {
        // Decided at compile time, so a string-like type needs no stream operator and other types
        // need only that: 42 becomes "42".
        if constexpr (std::is_convertible_v<const M&, std::string_view>) {
            return std::string(std::string_view(message));
        } else {
            std::ostringstream out;
            out << message;
            return out.str();
        }
    }
    static bool Ignored(Tags tag);
    static std::string DebugText(const std::string& message, Tags tag);
    static std::string DebugText(const std::string& message, engine::Color color, Tags tag);
    static std::string DebugText(const std::string& message, engine::Color color, std::string_view tag);
    // The overload that does the logging; the other three end here.
    static std::string DebugText(const std::string& message, std::string_view tag);
};

}  // namespace game
