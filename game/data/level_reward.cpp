/*
 * Works out what a won level earns, keeps it as JSON under one settings key and later credits it
 * to the profile and the piggy bank. Record stores it, Claim pays it and removes the key, and
 * CreditLeftOver does the same for a record found at launch. The profile's rewardedLevel tells a
 * paid record from an unpaid one.
 */
#include "game/data/level_reward.h"

#include <string>

#include "engine/log/log.h"
#include "engine/store/record_json.h"
#include "engine/store/settings_store.h"
#include "game/core/game_manager.h"
#include "game/data/coins_manager.h"
#include "game/data/game_user_data.h"
#include "game/data/progress_commit.h"
#include "game/util/saturating.h"

namespace game {

LevelReward LevelReward::For(std::int32_t level, std::int32_t stars) {
    const GameUserData& user = GameUserData::instance();
    const auto models = GameManager::Instance().chessModels.size();
    // unlockChess is a count, so with 199 models and 199 unlocked none is left and the points are
    // 0.
    const bool modelsLeft = user.data.unlockChess >= 0 && static_cast<std::size_t>(user.data.unlockChess) < models;
    return {level, stars, modelsLeft ? GameManager::EachLevelUnlockChessProgress(level) : 0};
}

std::optional<LevelReward> LevelReward::Pending() {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    if (!store.HasKey(kKey)) return std::nullopt;
    LevelReward reward;
    const std::optional<nlohmann::json> document = engine::ParseJson(store.GetString(kKey), "the pending level reward");
    if (!document || !document->is_object() || !engine::FromJson(*document, reward, "the pending level reward") ||
        reward.level < 1) {
        engine::Log::Error("the reward of the last won level is unreadable and cannot be credited");
        // Dropped, so the same unreadable record is not met again at the next launch.
        store.DeleteKey(kKey);
        return std::nullopt;
    }
    return reward;
}

void LevelReward::Record() const { engine::SettingsStore::Current().SetString(kKey, engine::ToJsonText(*this)); }

void LevelReward::Claim(std::int32_t mult, const std::function<void()>& alsoStored) const {
    ProgressCommit::Run([&] {
        GameUserData& user = GameUserData::instance();
        // Only the stars are multiplied: 3 stars with mult 2 give 6, while unlock points and coins
        // are paid as recorded.
        user.AddStar(SaturatingMul(stars, mult));
        if (unlockProgress > 0) user.AddUnlockProgress(unlockProgress);
        if (piggyBank > 0) CoinsManager::Instance().AddPiggyBank(piggyBank);
        // rewardedLevel only rises. It is set directly, so it needs its own save.
        if (user.data.rewardedLevel < level) {
            user.data.rewardedLevel = level;
            user.SaveToLocal();
        }
        engine::SettingsStore::Current().DeleteKey(kKey);
        if (alsoStored) alsoStored();
    });
}

void LevelReward::CreditLeftOver() {
    const std::optional<LevelReward> reward = Pending();
    if (!reward) return;
    // With rewardedLevel 12, a record for level 12 is dropped and one for 13 is credited.
    if (GameUserData::instance().data.rewardedLevel >= reward->level) {
        engine::SettingsStore::Current().DeleteKey(kKey);  // credited just before the last run ended
        return;
    }
    engine::Log::Info("the reward of level " + std::to_string(reward->level) + " (" + std::to_string(reward->stars) +
                      " stars, " + std::to_string(reward->unlockProgress) +
                      " unlock points) was left unclaimed when the game last stopped; credited now");
    reward->Claim(1);
}

void LevelReward::ClaimPiggyBank(std::int32_t amount) {
    ProgressCommit::Run([amount] {
        std::optional<LevelReward> pending = Pending();
        if (!pending) {
            CoinsManager::Instance().AddPiggyBank(amount);
            return;
        }
        // While a record waits, its own share counts and amount is ignored.
        if (pending->piggyBank <= 0) return;  // in the bank already
        CoinsManager::Instance().AddPiggyBank(pending->piggyBank);
        // Zeroed and stored again, so a later Claim pays the stars and unlock points without
        // adding these coins twice.
        pending->piggyBank = 0;
        pending->Record();
    });
}

}  // namespace game
