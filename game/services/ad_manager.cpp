#include "game/services/ad_manager.h"

#include "game/core/game_manager.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/stand_in_calls.h"

namespace game {

void BaseAdManager::MarkLastAdTime() { StandInCalls::Record("BaseAdManager.MarkLastAdTime"); }

void BaseAdManager::Init() { StandInCalls::Record("BaseAdManager.Init"); }

void InterstitialAd::ShowAd() { StandInCalls::Record("InterstitialAd.ShowAd"); }

void RewardedAd::ShowAd(std::function<void()> completion, RewardedAdReward reason) {
    StandInCalls::Record("RewardedAd.ShowAd " + std::to_string(static_cast<int>(reason)));
    if (readyVideos > 0) {
        --readyVideos;
        if (completion) completion();
        return;
    }
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->ShowToast("Loading ads...");
}

void BannerAd::ShowAd() { StandInCalls::Record("BannerAd.ShowAd"); }

void BannerAd::HiddenAd() { StandInCalls::Record("BannerAd.HiddenAd"); }

}  // namespace game
