#pragma once

#include <string>
#include <string_view>

#include "game/util/deployment_settings.h"

namespace game {

// Game-wide constants and storage keys.
struct GameConfigKey {
    // Off: start-up filters the engine log to errors only.
    static inline bool isLog = false;
    static inline bool isDEV = false;

    // Above this many unlocked models the newest ones lead a level's list.
    static constexpr int UnlockChessCount = 199;
    // Downloaded level tables: data folder + this + table number + ".json".
    static constexpr std::string_view LevelCachePath = "/data/LevelRemote";
    // Seconds one freeze holds the clock.
    static constexpr int ChessItemFreezeTime = 10;
    // The saved unfinished level, under the data folder.
    static constexpr std::string_view GameCachePath = "/data/GamePreviousSessionData.dat";
    // The configuration cache, under the data folder.
    static constexpr std::string_view GlobalConfigPath = "/GlobalConfig.dat";
    // Seconds a request to the game's servers may take.
    static constexpr int kTimeOut = 10;
    // The downloadable level tables on the content server.
    static constexpr std::string_view Level1URL = "/Lumora/level1.json";
    static constexpr std::string_view Level2URL = "/Lumora/level2.json";
    static constexpr std::string_view Level3URL = "/Lumora/level3.json";
    // Settings of the deployment: the API server's base address, the content
    // server's (the API server's when left empty) and the numeric app id.
    static std::string kAPIURL() { return WithoutTrailingSlash(DeploymentSettings::Get("api_url")); }
    static std::string kContentURL() {
        const std::string& content = DeploymentSettings::Get("content_url");
        return content.empty() ? kAPIURL() : WithoutTrailingSlash(content);
    }
    static std::string kAppId() { return DeploymentSettings::Get("app_id"); }
    // The ad network behind the mediation ("house", or "none" for no ads),
    // its SDK key (a secret) and the three ad units' ids; the medium
    // rectangle has none.
    static std::string kAdNetwork() { return DeploymentSettings::Get("ad_network"); }
    static std::string kAdSdkKey() { return DeploymentSettings::Get("ad_sdk_key"); }
    static std::string kRewardedAdUnitId() { return DeploymentSettings::Get("ad_rewarded_unit_id"); }
    static std::string kInterstitialAdUnitId() { return DeploymentSettings::Get("ad_interstitial_unit_id"); }
    static std::string kBannerAdUnitId() { return DeploymentSettings::Get("ad_banner_unit_id"); }
    static constexpr std::string_view kMrecAdUnitId = "";
    // Coins the piggy bank gains per won level, and what it holds at most.
    static constexpr int PiggyBankEachLevel = 50;
    static constexpr int PiggyBankMaxCoins = 600;

    // Settings of the deployment for the feedback mail and the rating: the
    // support mailbox, the store's app-details page (its address ends in
    // "details?id=") and the application id that follows it.
    static std::string kSupportMail() { return DeploymentSettings::Get("support_mail"); }
    static std::string kStoreDetailsURL() { return DeploymentSettings::Get("store_details_url"); }
    static std::string kAppBundleId() { return DeploymentSettings::Get("app_bundle_id"); }

private:
    static std::string WithoutTrailingSlash(std::string url) {
        while (!url.empty() && url.back() == '/') url.pop_back();
        return url;
    }
};

}  // namespace game
