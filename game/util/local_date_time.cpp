/*
 * Converts epoch seconds to local calendar fields and back. The getters, Format and StartOfDay
 * break the moment down through Broken on each call, so nothing is cached. The way back is
 * FromFields, shared by StartOfDay and Parse, which leaves the zone arithmetic to mktime. Format
 * drops the fraction of a second, so a parsed text gives a whole second.
 */
#include "game/util/local_date_time.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/loop/engine.h"

namespace game {

namespace {

std::tm Broken(double unixTime) {
    // Rounds down, not toward zero: -0.5 belongs to second -1, while a bare cast would give 0.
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

int LocalDateTime::Hour() const { return Broken(unixTime).tm_hour; }
int LocalDateTime::Minute() const { return Broken(unixTime).tm_min; }
int LocalDateTime::Second() const { return Broken(unixTime).tm_sec; }

LocalDateTime LocalDateTime::StartOfDay() const {
    std::tm tm = Broken(unixTime);
    // Falls back to the moment itself if mktime cannot represent midnight.
    return FromFields(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, 0, 0, 0).value_or(*this);
}

std::optional<LocalDateTime> LocalDateTime::FromFields(int year, int month, int day, int hour, int minute,
                                                       int second) {
    // The day is checked against 31 whatever the month, and mktime carries any excess over: 31
    // April becomes 1 May.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 60)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // let the zone decide daylight saving
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return LocalDateTime{static_cast<double>(t)};
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    std::string s(text);
    // %n stores how many characters were read and does not count as a conversion, hence 6.
    // Comparing it with the length rejects trailing text: "2024-01-02 03:04:05x" consumes 19 of
    // 20.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &consumed) != 6 ||
        consumed != static_cast<int>(s.size()))
        return std::nullopt;
    return FromFields(year, month, day, hour, minute, second);
}

LocalDateTime LocalDateTime::Now() {
    if (engine::Engine::HasCurrent()) return {engine::Engine::Current().GetClock().UnixTime()};
    return {engine::SystemClock().UnixTime()};
}

}  // namespace game
