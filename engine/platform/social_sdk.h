#pragma once

#include <functional>

namespace engine {

// The social network's SDK: app activations and the advertiser-tracking
// flag. Desktops and browsers have none: it is never initialised, initialising never
// completes, and every call does nothing.
bool SocialSdkIsInitialized();
void InitSocialSdk(std::function<void()> onInitialized);
void SocialSdkActivateApp();
void SocialSdkSetAdvertiserTracking(bool enabled);

}  // namespace engine
