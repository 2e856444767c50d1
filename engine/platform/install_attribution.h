#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Component;

// Where the install-attribution source sends what it learns: the conversion
// data (a JSON object of texts, such as {"af_status":"Organic"}) or why
// there is none.
struct ConversionReceiver {
    std::function<void(const std::string& conversionData)> onConversionDataSuccess;
    std::function<void(const std::string& error)> onConversionDataFail;
};

// How the install came to the game. The desktop takes it from the launch
// (--referrer "af_status=Non-organic&media_source=…"; without one the
// install is organic; "none" means the source never answers), a web build
// from its page address.
void SetLaunchReferrer(std::optional<std::string> referrer);

// Registers the receiver, whose owner's routines carry the answer: it is
// dropped if the owner goes first. Keys are the deployment's.
void InitInstallAttribution(const std::string& developerKey, const std::string& appId, Component& owner,
                            ConversionReceiver receiver);
// Starts tracking: the answer comes a few frames later on the main thread,
// once per registration, however often this is called.
void StartInstallAttribution();

}  // namespace engine
