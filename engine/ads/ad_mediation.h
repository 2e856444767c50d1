#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_network.h"
#include "engine/ads/ad_types.h"
#include "engine/loop/engine_system.h"

namespace engine {

// The ad mediation SDK as the game sees it: the SDK's start (key, an
// initialised callback), per-format callbacks, and the operations on a unit
// (load, ready, show; banner views made, shown, hidden; the network of its
// current ad). A network backend does the work. Every callback comes on the
// main thread in the frame's animation step, never from inside a call, so a
// display and the game's reaction to it land in the frame that showed it.
// While it lives it is the current one.
class AdMediation final : public EngineSystem, private AdNetworkHost {
public:
    AdMediation();
    ~AdMediation() override;
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    static AdMediation& Current();
    static bool HasCurrent();

    // The backend; set before the SDK is initialised. Without one the SDK
    // never reports itself initialised and nothing is ever ready.
    void UseNetwork(std::unique_ptr<AdNetwork> network);
    bool HasNetwork() const { return network_ != nullptr; }
    AdNetwork* Network() const { return network_.get(); }

    void SetSdkInitializedCallback(std::function<void()> callback) { onInitialized_ = std::move(callback); }
    // A secret: kept for the network, never written out.
    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
    void InitializeSdk();
    bool IsSdkInitialized() const { return initialized_; }

    void SetCallbacks(AdFormat format, AdCallbacks callbacks);
    void Load(AdFormat format, const std::string& unitId);
    bool IsReady(AdFormat format, const std::string& unitId) const;
    void Show(AdFormat format, const std::string& unitId);
    void CreateView(AdFormat format, const std::string& unitId, AdViewPosition position);
    void ShowView(AdFormat format, const std::string& unitId);
    void HideView(AdFormat format, const std::string& unitId);
    std::string NetworkName(const std::string& unitId) const;

    // The network's step, with the frame's real seconds.
    void BeginFrame() override;
    // What the network reported, handed to the callbacks.
    void Animate() override;

private:
    void ReportInitialized() override;
    void Report(AdEvent event) override;
    void Deliver(const AdEvent& event) const;
    bool Started() const { return network_ && initializeRequested_; }

    std::unique_ptr<AdNetwork> network_;
    std::string sdkKey_;
    std::function<void()> onInitialized_;
    bool initializeRequested_ = false;
    bool initialized_ = false;
    bool initializedToDeliver_ = false;
    std::array<AdCallbacks, 4> callbacks_;
    std::vector<AdEvent> queue_;
};

}  // namespace engine
