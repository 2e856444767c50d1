// No social network SDK on the desktop.
#include "engine/platform/social_sdk.h"

namespace engine {

bool SocialSdkIsInitialized() { return false; }
void InitSocialSdk(std::function<void()>) {}
void SocialSdkActivateApp() {}
void SocialSdkSetAdvertiserTracking(bool) {}

}  // namespace engine
