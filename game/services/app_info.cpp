/*
 * Builds the app's identity on first use, then starts the advertising id request and the ad SDK in
 * an order that depends on the system. Where the player must be asked first, both wait for
 * RequestIDFAFinish; elsewhere the ad SDK starts without waiting for the id. The id arrives
 * through a callback and is kept in kIDFA.
 */
#include "game/services/app_info.h"

#include <cstdlib>

#include "engine/log/log.h"
#include "engine/net/http_client.h"
#include "engine/platform/advertising_id.h"
#include "engine/platform/device_identity.h"
#include "engine/platform/device_info.h"
#include "engine/platform/social_sdk.h"
#include "game/core/game_manager.h"
#include "game/data/game_user_data.h"
#include "game/services/ad_manager.h"
#include "game/util/common_util.h"
#include "game/util/game_config_key.h"

namespace game {

namespace {

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// "iOS 14.5" and later ask the player before tracking.
bool AsksBeforeTracking(const std::string& system) {
    if (system.rfind("iOS ", 0) != 0) return false;
    char* end = nullptr;
    const double version = std::strtod(system.c_str() + 4, &end);
    // "iOS 14.5.1" parses as 14.5 and passes, "iOS 13.7" does not; text without a number leaves
    // end at its start and counts as no.
    return end != system.c_str() + 4 && version >= 14.5;
}

}  // namespace

AppInfo& AppInfo::instance() {
    if (!instance_) {
        // The constructor is private, so std::make_unique could not call it.
        instance_.reset(new AppInfo());
        // Only now that the instance exists may the answers find it.
        const std::string system = engine::OperatingSystemName();
        if (AsksBeforeTracking(system)) {
            GameManager::Instance().GetObject().AddComponent<IDFATool>();
        } else {
            engine::RequestAdvertisingId(GameManager::Instance(), [](const std::string& id, bool tracking,
                                                                     const std::string& error) {
                // The answer may come after Discard, when there is no instance left to receive it.
                if (instance_) instance_->ReceiveAdvertisingId(id, tracking, error);
            });
            BaseAdManager::Init();
        }
    }
    return *instance_;
}

// References handed out by instance() dangle after this.
void AppInfo::Discard() { instance_.reset(); }

std::string AppInfo::ProductName() { return "Pair Match 3D"; }

AppInfo::AppInfo() {
    kAppName = WithoutSpaces(ProductName());
    kDeviceMd5 = CommonUtil::UserMd5(engine::UniqueDeviceIdentifier());
    kAppVersion = WithoutSpaces(GameUserData::AppVersion());
    engine::Log::Info("SystemInfo:" + engine::OperatingSystemName());
}

std::string AppInfo::kUserAgent() const {
    std::string agent = engine::HttpClient::HasCurrent() ? engine::HttpClient::Current().DefaultUserAgent() : "";
    agent += engine::OperatingSystemName() == "iOS" ? " ios/" : " android/";
    return agent + kAppName + "/" + GameConfigKey::kAppId() + "/" + kAppVersion + "/" + kDeviceMd5;
}

void AppInfo::ReceiveAdvertisingId(const std::string& advertisingId, bool trackingEnabled, const std::string& error) {
    engine::Log::Info("advertisingId: " + advertisingId + "  trackingEnabled:" + (trackingEnabled ? "True" : "False") +
                      " error:" + error);
    // An empty answer leaves an id received earlier in place.
    if (!advertisingId.empty()) kIDFA = advertisingId;
}

void AppInfo::RequestIDFAFinish(const std::string& advertisingId, bool trackingEnabled, const std::string& error) {
    // The tracking choice is passed on and the id stored before the ad SDK starts, so both are
    // settled by then.
    engine::SocialSdkSetAdvertiserTracking(trackingEnabled);
    ReceiveAdvertisingId(advertisingId, trackingEnabled, error);
    BaseAdManager::Init();
}

}  // namespace game
