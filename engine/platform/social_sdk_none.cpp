// No social network SDK on desktops or in the browser.
#include "engine/platform/social_sdk.h"

namespace engine {

bool SocialSdkIsInitialized() { return false; }
void InitSocialSdk(std::function<void()>) {}
void SocialSdkActivateApp() {}
void SocialSdkSetAdvertiserTracking(bool) {}

}  // namespace engine
