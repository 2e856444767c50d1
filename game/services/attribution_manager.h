#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "game/util/singleton.h"

namespace game {

// Learns once per install how the player came to the game (the attribution
// status and media source), keeps both in the settings store, reports them,
// and at every launch starts the configuration update, which carries them.
class AttributionManager : public Singleton<AttributionManager> {
public:
    std::string afStatus;       // empty while unknown
    std::string afMediaSource;  // empty while unknown
    double startTime = 0;       // UTC seconds when tracking started in this launch
    bool isRequesting = false;  // OnAppLaunch has run in this launch
    bool immediatelyUpdateConfig = false;

    static constexpr std::string_view kUDKAppsflyerStatus = "kUDKAppsflyerStatus";
    static constexpr std::string_view kUDKAppsflyerMedia = "kUDKAppsflyerMedia";
    static constexpr std::string_view kUDKAppsflyerFirstLogFlag = "kUDKAppsflyerFirstLogFlag";
    static constexpr std::string_view kUDKAppsflyerFinished = "kUDKAppsflyerFinished";
    static constexpr double kConversionTimeout = 15;  // seconds of game time

    void Init();
    void OnAppLaunch(bool _immediatelyUpdateConfig);

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    void didReceiveConversionDataTimeout();

    void UpdateGlobalParams();
    void UpdateGlobalParamsCompletion();
    void printCallback(const std::string& str);

private:
    engine::RoutineHandle timeoutGuard_;
};

}  // namespace game
