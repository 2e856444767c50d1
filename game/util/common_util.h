#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random/game_random.h"
#include "game/util/event_params.h"
#include "game/util/local_date_time.h"

namespace game {

// Helpers both utility classes offer, with the same behaviour.
struct SharedUtil {
    static std::string UserMd5(std::string_view str);
    // Stored as the integer 1 or 0.
    static void SetSettingsBool(std::string_view key, bool value);
    // True exactly when the stored integer (or the default, as 1 or 0) is 1.
    static bool GetSettingsBool(std::string_view key, bool defaultValue);
    // Whole number grouped by thousands ("1,234,567"); "0" for zero; empty
    // for a non-zero value that rounds to 0.
    static std::string StringWithNumberCarveUp(float num);
    // The date stamp under key; a missing (or unreadable) key is set to now first.
    static LocalDateTime ReadLocalDate(std::string_view key);
    static void NoteDatetime(const LocalDateTime& dateTime, std::string_view key);
    static void NoteCurrentDatetime(std::string_view key);
    // Seconds as a whole number, halves to the even neighbour (2.5 -> "2", 3.5 -> "4").
    static std::string WholeSeconds(double seconds);
    // An analytics parameter set of one entry.
    static EventParams EventDic(std::string key, EventValue value) { return {{std::move(key), std::move(value)}}; }
};

struct CommonUtil : SharedUtil {
    // Fisher-Yates from the end, in place. Draws from the game's seeded random
    // source so that a seed replays the same shuffles.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        auto n = static_cast<int>(list.size());
        while (n > 1) {
            int k = engine::GameRandom().IntRange(0, n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // Seconds from date to now (0 if date is in the future).
    static double SubTime(const LocalDateTime& date);
    // True when key is absent, or its stamp is on another day of the month or
    // in another month than today (the year is not compared). Never writes.
    static bool CheckIsNewDay(std::string_view key);
    static void NoteNewDay(std::string_view key) { NoteCurrentDatetime(key); }
    // Whether the device model names a tablet of the "ipad" family.
    static bool IsPad();
};

struct NOVUCommonUtil : SharedUtil {
    static double NowSubTime(const LocalDateTime& date);
    static double TimeSubNow(const LocalDateTime& date);
    // "h:m:s" and "m:s", no leading zeros, hours dropped by the second.
    static std::string FormatTime(double second);
    static std::string FormatTime2(double second);
};

}  // namespace game
