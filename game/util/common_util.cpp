/*
 * Small helpers for stored flags and date stamps, number and time texts, and a device check. The
 * date helpers all go through ReadLocalDate and NoteDatetime, which keep a stamp as formatted text
 * in the settings store. Reading a stamp can therefore also write one.
 */
#include "game/util/common_util.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "engine/store/settings_store.h"
#include "engine/platform/device_info.h"
#include "engine/digest/md5.h"

namespace game {

std::string SharedUtil::UserMd5(std::string_view str) { return engine::Md5HexUpper(str); }

std::string SharedUtil::WholeSeconds(double seconds) {
    // nearbyint rounds in the current mode, which is to nearest, ties to even.
    return std::to_string(static_cast<long long>(std::nearbyint(seconds)));
}

void SharedUtil::SetSettingsBool(std::string_view key, bool value) {
    engine::SettingsStore::Current().SetInt(key, value ? 1 : 0);
}

bool SharedUtil::GetSettingsBool(std::string_view key, bool defaultValue) {
    return engine::SettingsStore::Current().GetInt(key, defaultValue ? 1 : 0) == 1;
}

std::string SharedUtil::StringWithNumberCarveUp(float num) {
    // Exact zero is caught here, before rounding, so that 0 gives "0" while 0.4 rounds to 0 below
    // and gives an empty text.
    if (std::fabs(num) <= std::numeric_limits<float>::denorm_min()) return "0";
    double rounded = std::round(static_cast<double>(num));
    if (rounded == 0) return "";
    // Grouping works on the digits without the sign, which is put back at the end; otherwise a
    // comma could follow the minus, as in "-,123".
    std::string digits = std::to_string(static_cast<long long>(std::fabs(rounded)));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of 3. For "1234567" that is
        // before the 2 (6 left) and the 5 (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return rounded < 0 ? "-" + grouped : grouped;
}

LocalDateTime SharedUtil::ReadLocalDate(std::string_view key) {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    if (store.HasKey(key)) {
        std::string text = store.GetString(key);
        if (auto stamp = LocalDateTime::Parse(text)) return *stamp;
        // Only our own stamps are stored here; a broken one is replaced by now.
        engine::Log::Error("date stamp " + std::string(key) + " is unreadable: '" + text + "'");
    }
    LocalDateTime now = LocalDateTime::Now();
    NoteDatetime(now, key);
    return now;
}

void SharedUtil::NoteDatetime(const LocalDateTime& dateTime, std::string_view key) {
    engine::SettingsStore::Current().SetString(key, dateTime.Format());
}

void SharedUtil::NoteCurrentDatetime(std::string_view key) { NoteDatetime(LocalDateTime::Now(), key); }

double CommonUtil::SubTime(const LocalDateTime& date) { return NOVUCommonUtil::NowSubTime(date); }

bool CommonUtil::CheckIsNewDay(std::string_view key) {
    // Must come before ReadLocalDate, which would store now under a missing key and make a first
    // visit look like a day already noted.
    if (!engine::SettingsStore::Current().HasKey(key)) return true;
    LocalDateTime stamp = ReadLocalDate(key);
    LocalDateTime now = LocalDateTime::Now();
    return now.Day() != stamp.Day() || now.Month() != stamp.Month();
}

bool CommonUtil::IsPad() {
    std::string model = engine::DeviceModel();
    // The model is lower-cased and trimmed so that " iPad13,4 " matches too. The characters pass
    // as unsigned char because the cctype functions are undefined for negative values.
    std::transform(model.begin(), model.end(), model.begin(), [](unsigned char c) { return std::tolower(c); });
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    model.erase(model.begin(), std::find_if(model.begin(), model.end(), notSpace));
    model.erase(std::find_if(model.rbegin(), model.rend(), notSpace).base(), model.end());
    engine::Log::Info("Sysyem:" + model);
    // Searching backwards from position 0 can match at the start alone, so "ipad" further inside
    // the name does not count.
    return model.rfind("ipad", 0) == 0;
}

double NOVUCommonUtil::NowSubTime(const LocalDateTime& date) {
    // Clamped at 0, so a clock set back behind the stamp never yields a negative span. TimeSubNow
    // does the same for a moment already past.
    return std::max(0.0, LocalDateTime::Now().unixTime - date.unixTime);
}

double NOVUCommonUtil::TimeSubNow(const LocalDateTime& date) {
    return std::max(0.0, date.unixTime - LocalDateTime::Now().unixTime);
}

std::string NOVUCommonUtil::FormatTime(double second) {
    // Hours are not wrapped at a day, while minutes wrap at 60 and fractions of a second are cut
    // off. 3725 gives "1:2:5", and FormatTime2 gives "2:5" for it.
    auto hours = static_cast<long long>(second / 3600);
    auto minutes = static_cast<long long>(second / 60) % 60;
    auto seconds = static_cast<long long>(std::fmod(second, 60));
    return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds);
}

std::string NOVUCommonUtil::FormatTime2(double second) {
    auto minutes = static_cast<long long>(second / 60) % 60;
    auto seconds = static_cast<long long>(std::fmod(second, 60));
    return std::to_string(minutes) + ":" + std::to_string(seconds);
}

}  // namespace game
