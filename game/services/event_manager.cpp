/*
 * Keeps launch counts, the time spent in the app and the marks of reported milestones in the
 * settings store, and tracks an event when one is reached. A counted launch and a pause both stamp
 * LastOpenTime: the next pause measures a stay from it, the next launch an absence. Each does its
 * work inside one Atomically call, so counters, marks and times change together.
 */
#include "game/services/event_manager.h"

#include <string>

#include "engine/store/settings_store.h"
#include "game/core/game_manager.h"
#include "game/util/common_util.h"
#include "game/util/local_calendar.h"

namespace game {

namespace {

constexpr double kNewLaunchSeconds = 600;
constexpr double kFiveDays = 432000;
constexpr double kSevenDays = 604800;

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

}  // namespace

void EventManager::TrackWithLevel(std::string_view eventName) {
    Track(eventName, "{\"level\":\"" + std::to_string(GameManager::Instance().currentLevelID) + "\"}");
}

void EventManager::MarkInstallTime() {
    CommonUtil::NoteCurrentDatetime(InstallTime);
    CommonUtil::NoteCurrentDatetime(TodayFirstOpenTime);
    Store().SetInt(TodayOpenTimes, 1);
    Store().SetInt(AllOpenTimes, 1);
}

void EventManager::MarkLastOpenTime() { CommonUtil::NoteCurrentDatetime(LastOpenTime); }

void EventManager::MarkLaunchEvent() {
    engine::SettingsStore& store = Store();
    // A first launch has no earlier opening to measure from, so the check waits for an install
    // time.
    if (store.HasKey(InstallTime)) {
        // A return within ten minutes is not a new launch.
        if (CommonUtil::SubTime(CommonUtil::ReadLocalDate(LastOpenTime)) < kNewLaunchSeconds) return;
    }
    // The counters move together, so that a kill cannot count half a launch.
    store.Atomically([&] {
        // Comes before the reads below, which need the install time and the counters it writes.
        if (!store.HasKey(InstallTime)) MarkInstallTime();
        MarkLastOpenTime();
        const double sinceInstall = CommonUtil::SubTime(CommonUtil::ReadLocalDate(InstallTime));
        const LocalDateTime firstToday = CommonUtil::ReadLocalDate(TodayFirstOpenTime);  // set to now when absent
        const LocalDateTime now = LocalDateTime::Now();
        // The day of the year alone: the year is not compared.
        const bool sameDay = LocalCalendar::Of(now).dayOfYear == LocalCalendar::Of(firstToday).dayOfYear;
        if (!sameDay) {
            CommonUtil::NoteDatetime(now, TodayFirstOpenTime);
            store.SetInt(TodayOpenTimes, 0);
            store.DeleteKey(TwoHourInDay);
            store.DeleteKey(OneHalfHourInDay);
            store.DeleteKey(OneHourInDay);
        }
        // The count before this launch: on a day after the install the first launch reads 0, the
        // second 1 and the fifth 4, which is why the tests below compare with 1 and 4.
        const int today = store.GetInt(TodayOpenTimes, 0);
        store.SetInt(TodayOpenTimes, today + 1);
        const int all = store.GetInt(AllOpenTimes, 0);
        store.SetInt(AllOpenTimes, all + 1);
        if (sinceInstall < kFiveDays && all + 1 == 3) Track("open_three_times_five_day");
        // This mark is not cleared with the daily ones, so later launches do not report the event
        // again.
        if (sinceInstall > kSevenDays && !store.HasKey(SevenAlready)) {
            Track("open_after_seven_day");
            store.SetInt(SevenAlready, 1);
        }
        if (sameDay && today == 1) Track("open_two_times_one_day");
        if (sameDay && today == 4) Track("open_five_times_one_day");
    });
}

void EventManager::ApplicationPause() {
    engine::SettingsStore& store = Store();
    store.Atomically([&] {
        const auto stayed = static_cast<float>(CommonUtil::SubTime(CommonUtil::ReadLocalDate(LastOpenTime)));
        if (!store.HasKey(TodayStayTime)) {
            store.SetFloat(TodayStayTime, stayed);
        } else {
            // With no mark set, a total of 2000 seconds reports ten minutes at this pause, setting
            // TwoHourInDay, and thirty minutes at the next one.
            const float total = store.GetFloat(TodayStayTime) + stayed;
            store.SetFloat(TodayStayTime, total);
            // At most one stay event per pause, the shortest first.
            if (total > 600 && !store.HasKey(TwoHourInDay)) {
                Track("stay_ten_min_one_day");
                store.SetInt(TwoHourInDay, 1);
            } else if (total > 1800 && !store.HasKey(OneHalfHourInDay)) {
                Track("stay_thirty_min_one_day");
                store.SetInt(OneHalfHourInDay, 1);
            } else if (total > 3600 && !store.HasKey(OneHourInDay)) {
                Track("stay_one_hour_one_day");
                store.SetInt(OneHourInDay, 1);
            }
        }
        // Starts the next measurement here; without it the following pause would add this stay
        // again.
        MarkLastOpenTime();
    });
}

}  // namespace game
