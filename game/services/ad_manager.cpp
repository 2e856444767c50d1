#include "game/services/ad_manager.h"

#include "game/util/stand_in_calls.h"

namespace game {

void BaseAdManager::MarkLastAdTime() { StandInCalls::Record("BaseAdManager.MarkLastAdTime"); }

void InterstitialAd::ShowAd() { StandInCalls::Record("InterstitialAd.ShowAd"); }

}  // namespace game
