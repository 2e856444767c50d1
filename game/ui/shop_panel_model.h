#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/util/local_date_time.h"

namespace game {

class ShopPanel;

// The shop's free coins over time: a gift of 20 coins every 6 hours, and
// 10 rewarded videos a day worth 10 coins each. Kept in the settings store.
class ShopPanelModel : public engine::Component {
public:
    static constexpr std::string_view Formact = "yyyy-MM-dd-HH-mm-ss";
    static constexpr std::string_view kCanPickFreeCoinTimeKey = "canPickFreeCoinTime";
    static constexpr std::string_view kTodayCanPickCoinsCountKey = "TodayCanPickCoinsCount";
    static constexpr std::string_view kLastLoginDayKey = "lastLoginDay";
    static constexpr int kGiftCoins = 20;
    static constexpr double kGiftHours = 6;
    static constexpr int kVideoCoins = 10;
    static constexpr int kVideosADay = 10;

    engine::Ref<ShopPanel> shopPanel;

    // The moment from which the gift can be taken (6 hours ago when never set).
    LocalDateTime canPickFreeCoinTime() const;
    void canPickFreeCoinTime(const LocalDateTime& value);
    int TodayCanPickCoinsCount() const;
    void TodayCanPickCoinsCount(int value);
    std::string lastLoginDay() const;
    void lastLoginDay(std::string_view value);
    static LocalDateTime nowTime() { return LocalDateTime::Now(); }
    int CanPickRewardVideoCoins() const { return TodayCanPickCoinsCount(); }

    void OnCreate() override;

    bool CanPickFreeCoins() const;
    // Seconds until the gift is due (negative once it is).
    double CanGetFreeCoinTime() const;
    void OnFreeCoinsPicked();
    void PlayRewardVideoToAddCoins();
    void OnRewardVideoComplete_AddCoins();
    // Seconds until the video count renews at the next local midnight.
    static double CanPickNewCoins();
    // The first opening of a new day renews the videos.
    void InitGetRewardVideoCoinsAbout();
    void UpdateTheCounts() { TodayCanPickCoinsCount(kVideosADay); }

    static std::string DataTimeToString(const LocalDateTime& dateTime);
    // "null", or text that is not six numbers joined by '-', gives the
    // earliest moment there is.
    static LocalDateTime StringToDataTime(std::string_view text);
    // Today, as "lastLoginDay" keeps it.
    static std::string TodayText();
};

}  // namespace game
