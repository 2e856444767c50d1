#pragma once

#include <string>
#include <vector>

#include "engine/ads/ad_network.h"

namespace testing_support {

// An ad network a test drives by hand: it fills a unit when told, fails a
// load or a display with a code, ends a shown ad with as many rewards as
// told (none, one, or a faulty network's two), and keeps what the game asked
// of it, with the game time of each request.
class ScriptedAdNetwork final : public engine::AdNetwork {
public:
    struct Request {
        engine::AdFormat format;
        std::string unitId;
        double gameTime;
    };

    bool initializeAtOnce = true;  // else the test calls ReportInitialized
    int displayFailureCode = 0;    // not 0: the next shows fail with it
    std::string networkName = "scripted";

    std::vector<Request> loads;
    std::vector<Request> shows;
    int initializeCalls = 0;
    std::string sdkKey;

    void ReportInitialized();
    // The unit's pending load fills (Fill) or fails.
    void Fill(engine::AdFormat format);
    void FailLoad(engine::AdFormat format, int code);
    // The ad on screen closes, after `rewards` reward reports.
    void Finish(engine::AdFormat format, int rewards = 0);
    void Click(engine::AdFormat format);
    bool Showing(engine::AdFormat format) const;
    bool ViewCreated(engine::AdFormat format) const;
    bool ViewVisible(engine::AdFormat format) const;
    int LoadsOf(engine::AdFormat format) const;

    void Initialize(const std::string& key, engine::AdNetworkHost& host) override;
    void Load(engine::AdFormat format, const std::string& unitId) override;
    bool IsReady(engine::AdFormat format, const std::string& unitId) const override;
    void Show(engine::AdFormat format, const std::string& unitId) override;
    void CreateView(engine::AdFormat format, const std::string& unitId, engine::AdViewPosition position) override;
    void SetViewVisible(engine::AdFormat format, const std::string& unitId, bool visible) override;
    std::string NetworkName(const std::string& unitId) const override;
    void Update(float /*realSeconds*/) override {}

private:
    struct Unit {
        std::string id;
        bool pending = false;
        bool ready = false;
        bool showing = false;
        bool filled = false;
        bool view = false;
        bool visible = false;
    };
    Unit& At(engine::AdFormat format) { return units_[static_cast<std::size_t>(format)]; }
    const Unit& At(engine::AdFormat format) const { return units_[static_cast<std::size_t>(format)]; }
    void Report(engine::AdFormat format, engine::AdEvent::Kind kind, int code = 0);

    engine::AdNetworkHost* host_ = nullptr;
    Unit units_[4];
};

}  // namespace testing_support
