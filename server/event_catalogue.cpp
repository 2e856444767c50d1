/*
 * Decides whether an event name is known, first by exact comparison with a fixed list and then by
 * the prefixes of ad unit events. Both comparisons respect case, and the lists are fixed at
 * compile time.
 */
#include "server/event_catalogue.h"

#include <algorithm>
#include <array>

namespace server {

namespace {

// The size must follow the list: too many names do not compile, but too few leave empty entries at
// the end, and an empty name would then count as known.
constexpr std::array<std::string_view, 44> kNames = {
    "level_begin",          "level_success",          "level_fail_box_full",     "level_fail_time_up",
    "level_first_fail",     "level_final_fail",       "level_fail_restart",      "level_fail_close",
    "level_fail_add_time",  "level_reward_claim",     "level_reward_ad",         "game_click_pause",
    "pause_click_close",    "pause_click_restart",    "pause_click_home",        "prop_use_tip",
    "prop_use_freeze",      "prop_use_recall",        "prop_buy_tip",            "prop_buy_freeze",
    "prop_buy_recall",      "home_click_play",        "home_click_settings",     "home_click_shop",
    "home_click_leaderboard", "open_level_chest",     "open_star_chest",         "rate_show_pop",
    "rate_click_rate",      "rate_click_submit",      "rate_click_close",        "open_notification",
    "loading_time",         "appsflyer_track_status", "appsflyer_track_time",    "first_view_params",
    "ad_rewarded",          "open_two_times_one_day", "open_five_times_one_day", "open_three_times_five_day",
    "open_after_seven_day", "stay_ten_min_one_day",   "stay_thirty_min_one_day", "stay_one_hour_one_day"};

constexpr std::array<std::string_view, 4> kAdUnitPrefixes = {"rewarded_ad_", "inter_ad_", "banner_ad_", "mrec_ad_"};

}  // namespace

bool IsKnownEvent(std::string_view name) {
    if (std::find(kNames.begin(), kNames.end(), name) != kNames.end()) return true;
    return std::any_of(kAdUnitPrefixes.begin(), kAdUnitPrefixes.end(), [name](std::string_view prefix) {
        // Something must follow the prefix: "banner_ad_" alone is unknown, "banner_ad_x" is known.
        return name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix;
    });
}

}  // namespace server
