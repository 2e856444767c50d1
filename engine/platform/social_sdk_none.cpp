// No social network SDK on desktops or in the browser.
#include "engine/platform/social_sdk.h"

namespace engine {

bool SocialSdkIsInitialized() { return false; }
void InitSocialSdk(std::function<void()>) {}
void SocialSdkActivateApp() {}
void SocialSdkSetAdvertiserTracking(bool) {}
void SocialSdkLogAppEvent(std::string_view, const std::map<std::string, std::string>&) {}

}  // namespace engine
