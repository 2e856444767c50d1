#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ads/ad_types.h"
#include "engine/ui/sprite.h"

namespace engine {

// Error codes the networks of this engine report.
inline constexpr int kAdErrorNoFill = 204;        // no ad to give for this request
inline constexpr int kAdErrorNotReady = -24;      // shown with nothing loaded
inline constexpr int kAdErrorAlreadyShowing = -23;  // another full-screen ad is on screen

// What a network tells the mediation, on the main thread, whenever it
// happens; the mediation hands it to the game later in the frame.
class AdNetworkHost {
public:
    virtual ~AdNetworkHost() = default;
    virtual void ReportInitialized() = 0;
    virtual void Report(AdEvent event) = 0;
};

// An ad network behind the mediation: the backend that fills the game's ad
// units and shows their ads. Units are told apart by format and unit id.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Starts the network; it reports to the host from now on, and reports
    // itself initialised when it can fill requests. The key is a secret: no
    // network writes it anywhere.
    virtual void Initialize(const std::string& sdkKey, AdNetworkHost& host) = 0;
    // Full-screen units: request an ad; whether one is loaded; show it.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;
    // Banners and medium rectangles: made once (they start loading), then
    // shown and hidden.
    virtual void CreateView(AdFormat format, const std::string& unitId, AdViewPosition position) = 0;
    virtual void SetViewVisible(AdFormat format, const std::string& unitId, bool visible) = 0;
    // The network that filled the unit's current ad; empty when there is none.
    virtual std::string NetworkName(const std::string& unitId) const = 0;
    // Once per frame before the scene's components run, with the frame's
    // real (unscaled) seconds: ads run on while the game's time stands still.
    virtual void Update(float realSeconds) = 0;
};

// A network that starts and never fills: every request fails with
// kAdErrorNoFill. For builds and runs without ads.
std::unique_ptr<AdNetwork> MakeNoFillAdNetwork();

// The game's own ads, promoting its features: an inventory of house ads from
// the game's server (with the operator's fill rate, load latency and failure
// codes), or the built-in one when the server cannot be reached or sends
// something unusable.
struct HouseAdOptions {
    // GET for the inventory; empty: the built-in inventory at once.
    std::string inventoryUrl;
    double requestTimeoutSeconds = 5;
    // JSON in the inventory's format: used offline and instead of a bad inventory.
    std::string builtInInventory;
    // The app's own pictures by name; null for a name it does not have.
    std::function<std::shared_ptr<Sprite>(std::string_view name)> sprite;
    // Opens what an ad promotes inside the app; false when nothing fits now
    // (the click is then only recorded).
    std::function<bool(const std::string& promotion)> openPromotion;
    // Decides which loads fill, the same way every run.
    std::uint64_t seed = 1;
};
std::unique_ptr<AdNetwork> MakeHouseAdNetwork(HouseAdOptions options);

}  // namespace engine
