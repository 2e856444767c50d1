#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace game {

// The app's identity as the game's servers see it, built once per run at its
// first use: the name and version without spaces, the MD5 of this install's
// device identifier, and the advertising id once the platform tells it.
// Building it also asks for the advertising id and starts the ad SDK.
class AppInfo {
public:
    std::string kAppName;
    std::string kAppVersion;
    std::string kDeviceMd5;  // 32 upper-case hex digits
    std::string kIDFA;       // empty until the platform reports one

    static AppInfo& instance();
    // Makes sure the instance exists (start-up calls it).
    static void Init() { instance(); }
    // A new run of the game in this process (tests): the next use builds it again.
    static void Discard();

    // The User-Agent every request to the game's servers carries:
    // the HTTP client's default, then " ios/" on iPhone and " android/"
    // everywhere else, then name/app id/version/device digest. Built anew on
    // every read.
    std::string kUserAgent() const;
    // The advertising id after a tracking-permission request.
    void RequestIDFAFinish(const std::string& advertisingId, bool trackingEnabled, const std::string& error);

    // "Pair Match 3D" and the build's version.
    static std::string ProductName();

private:
    AppInfo();
    void ReceiveAdvertisingId(const std::string& advertisingId, bool trackingEnabled, const std::string& error);

    static inline std::unique_ptr<AppInfo> instance_;
};

// Marks the game manager's object on devices that ask the player before
// tracking; it carries no behaviour.
class IDFATool : public engine::Component {};

}  // namespace game
