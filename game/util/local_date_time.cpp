/*
 * Converts between Unix seconds and calendar fields in the process's local time zone. The getters
 * and Format go through Broken, and Parse goes the other way through mktime. Format writes no
 * fraction, so a moment read back is a whole second.
 */
#include "game/util/local_date_time.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/loop/engine.h"

namespace game {

namespace {

std::tm Broken(double unixTime) {
    // floor rounds times before the epoch down too: -0.5 becomes -1, where a plain cast would give
    // 0.
    auto t = static_cast<std::time_t>(std::floor(unixTime));
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

}  // namespace

int LocalDateTime::Year() const { return Broken(unixTime).tm_year + 1900; }
int LocalDateTime::Month() const { return Broken(unixTime).tm_mon + 1; }
int LocalDateTime::Day() const { return Broken(unixTime).tm_mday; }

std::string LocalDateTime::Format() const {
    std::tm tm = Broken(unixTime);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    std::tm tm{};
    int consumed = 0;
    std::string s(text);
    // %n stores how many characters were read and is not counted among the six, so text after the
    // seconds is refused.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(s.size()))
        return std::nullopt;
    // mktime would quietly carry month 13 into the next year, so such fields are refused first.
    if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
        tm.tm_sec > 60)
        return std::nullopt;
    // tm counts years from 1900 and months from 0: 2024-03 becomes 124 and 2.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_isdst = -1;  // let the zone decide daylight saving
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return LocalDateTime{static_cast<double>(t)};
}

LocalDateTime LocalDateTime::Now() {
    if (engine::Engine::HasCurrent()) return {engine::Engine::Current().GetClock().UnixTime()};
    return {engine::SystemClock().UnixTime()};
}

}  // namespace game
