#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// A moment on the wall clock, read in the local time zone.
struct LocalDateTime {
    double unixTime = 0;  // seconds since the epoch, with fractions

    int Year() const;
    int Month() const;  // 1-12
    int Day() const;    // day of the month, 1-31
    int Hour() const;   // 0-23
    int Minute() const;
    int Second() const;
    // Local midnight at the start of this moment's day.
    LocalDateTime StartOfDay() const;
    // The local moment of these fields; nothing for fields out of range.
    static std::optional<LocalDateTime> FromFields(int year, int month, int day, int hour, int minute, int second);
    // "yyyy-MM-dd HH:mm:ss", 24-hour clock, no time zone.
    std::string Format() const;
    // Reads that format back; nothing for anything else.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    // Now, from the running engine's clock (the system clock without one).
    static LocalDateTime Now();
};

}  // namespace game
