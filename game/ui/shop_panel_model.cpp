/*
 * Keeps the gift's due time, the videos left and the last day seen in the settings store, and pays
 * out the coins. The accessors read and write the store directly, so there is no cached copy to
 * keep in step. On creation the day check may renew the videos; after that, each payout changes
 * its limit and the balance inside one ProgressCommit. Times are stored as text and turned back by
 * StringToDataTime.
 */
#include "game/ui/shop_panel_model.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/store/settings_store.h"
#include "game/data/coins_manager.h"
#include "game/data/progress_commit.h"
#include "game/services/rewarded_ad.h"
#include "game/ui/shop_panel.h"

namespace game {

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

}  // namespace

// With nothing stored, the default lies six hours back, so the gift is due at once. Text that
// can't be parsed gives the earliest moment and is due as well.
LocalDateTime ShopPanelModel::canPickFreeCoinTime() const {
    const LocalDateTime due{nowTime().unixTime - kGiftHours * kHour};
    return StringToDataTime(Store().GetString(kCanPickFreeCoinTimeKey, DataTimeToString(due)));
}

void ShopPanelModel::canPickFreeCoinTime(const LocalDateTime& value) {
    Store().SetString(kCanPickFreeCoinTimeKey, DataTimeToString(value));
}

int ShopPanelModel::TodayCanPickCoinsCount() const { return Store().GetInt(kTodayCanPickCoinsCountKey, kVideosADay); }

void ShopPanelModel::TodayCanPickCoinsCount(int value) { Store().SetInt(kTodayCanPickCoinsCountKey, value); }

std::string ShopPanelModel::lastLoginDay() const { return Store().GetString(kLastLoginDayKey, "nosetting"); }

void ShopPanelModel::lastLoginDay(std::string_view value) { Store().SetString(kLastLoginDayKey, value); }

void ShopPanelModel::OnCreate() {
    shopPanel = GetComponent<ShopPanel>();
    InitGetRewardVideoCoinsAbout();
}

// Strictly later: a gift taken at 10:00:00 is not yet due at 16:00:00 sharp, but right after it.
bool ShopPanelModel::CanPickFreeCoins() const { return nowTime().unixTime > canPickFreeCoinTime().unixTime; }

double ShopPanelModel::CanGetFreeCoinTime() const { return canPickFreeCoinTime().unixTime - nowTime().unixTime; }

// The gift taken and its coins paid land together, whatever kills the app.
void ShopPanelModel::OnFreeCoinsPicked() {
    ProgressCommit::Run([this] {
        canPickFreeCoinTime(LocalDateTime{nowTime().unixTime + kGiftHours * kHour});
        CoinsManager::Instance().AddCoins(kGiftCoins);
    });
}

void ShopPanelModel::PlayRewardVideoToAddCoins() {
    engine::Ref<ShopPanelModel> self = this;
    // The ad's callback can come after the component is gone, so it holds a Ref and tests it
    // rather than a bare this.
    RewardedAd::ShowAd(
        [self] {
            if (self) self->OnRewardVideoComplete_AddCoins();
        },
        RewardedAdReward::WatchAdToAddCoins);
}

// One video lowers the count, say from 10 to 9, and adds kVideoCoins in the same commit. The
// flight comes after it and is skipped when there is no panel.
void ShopPanelModel::OnRewardVideoComplete_AddCoins() {
    ProgressCommit::Run([this] {
        TodayCanPickCoinsCount(TodayCanPickCoinsCount() - 1);
        CoinsManager::Instance().AddCoins(kVideoCoins);
    });
    if (shopPanel) shopPanel->FlyCoinsFromPressedEntry();
}

// At 22:30:00 the day is 81000 seconds old, so 86400 - 81000 = 5400 seconds are left.
double ShopPanelModel::CanPickNewCoins() {
    const LocalDateTime now = nowTime();
    return now.StartOfDay().unixTime + kDay - now.unixTime;
}

// Compares for a different day, not a later one; the default "nosetting" is no date, so a first
// run renews too. The count is written before the day: a stop between the two only repeats the
// renewal next time.
void ShopPanelModel::InitGetRewardVideoCoinsAbout() {
    const std::string today = TodayText();
    if (lastLoginDay() == today) return;
    UpdateTheCounts();
    lastLoginDay(today);
}

std::string ShopPanelModel::DataTimeToString(const LocalDateTime& dateTime) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d-%02d-%02d", dateTime.Year(), dateTime.Month(),
                  dateTime.Day(), dateTime.Hour(), dateTime.Minute(), dateTime.Second());
    return text;
}

LocalDateTime ShopPanelModel::StringToDataTime(std::string_view text) {
    // lowest() is the most negative double; min() would be the smallest positive one.
    const LocalDateTime earliest{std::numeric_limits<double>::lowest()};
    if (text == "null") return earliest;
    std::vector<int> pieces;
    while (pieces.size() < 6) {
        // Cuts off the piece before the next dash. from_chars must use up the whole piece, so an
        // empty one or "5x" fails, while "03" reads as 3. Text that ends early, such as
        // "2024-03-05", leaves three pieces and fails the size check below.
        const std::size_t dash = text.find('-');
        const std::string_view piece = text.substr(0, dash);
        int value = 0;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (error != std::errc() || end != piece.data() + piece.size()) return earliest;
        pieces.push_back(value);
        if (dash == std::string_view::npos) break;
        text.remove_prefix(dash + 1);
    }
    if (pieces.size() < 6) return earliest;
    return LocalDateTime::FromFields(pieces[0], pieces[1], pieces[2], pieces[3], pieces[4], pieces[5])
        .value_or(earliest);
}

std::string ShopPanelModel::TodayText() { return nowTime().StartOfDay().Format(); }

}  // namespace game
