#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The social network's SDK: app activations and the advertiser-tracking
// flag. Desktops and browsers have none: it is never initialised, initialising never
// completes, and every call does nothing.
bool SocialSdkIsInitialized();
void InitSocialSdk(std::function<void()> onInitialized);
void SocialSdkActivateApp();
void SocialSdkSetAdvertiserTracking(bool enabled);
// An app event with its parameters and no value to sum.
void SocialSdkLogAppEvent(std::string_view name, const std::map<std::string, std::string>& parameters);

}  // namespace engine
