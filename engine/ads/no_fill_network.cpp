// The network of a run without ads: it starts, and never has an ad to give.
#include "engine/ads/ad_network.h"

namespace engine {

namespace {

class NoFillAdNetwork final : public AdNetwork {
public:
    void Initialize(const std::string& /*sdkKey*/, AdNetworkHost& host) override {
        host_ = &host;
        host_->ReportInitialized();
    }
    void Load(AdFormat format, const std::string& unitId) override {
        Report(format, AdEvent::Kind::LoadFailed, unitId, kAdErrorNoFill);
    }
    bool IsReady(AdFormat /*format*/, const std::string& /*unitId*/) const override { return false; }
    void Show(AdFormat format, const std::string& unitId) override {
        Report(format, AdEvent::Kind::DisplayFailed, unitId, kAdErrorNotReady);
    }
    void CreateView(AdFormat format, const std::string& unitId, AdViewPosition /*position*/) override {
        Report(format, AdEvent::Kind::LoadFailed, unitId, kAdErrorNoFill);
    }
    void SetViewVisible(AdFormat /*format*/, const std::string& /*unitId*/, bool /*visible*/) override {}
    std::string NetworkName(const std::string& /*unitId*/) const override { return {}; }
    void Update(float /*realSeconds*/) override {}

private:
    void Report(AdFormat format, AdEvent::Kind kind, const std::string& unitId, int code) {
        if (host_) host_->Report(AdEvent{format, kind, unitId, code, {}});
    }

    AdNetworkHost* host_ = nullptr;
};

}  // namespace

std::unique_ptr<AdNetwork> MakeNoFillAdNetwork() { return std::make_unique<NoFillAdNetwork>(); }

}  // namespace engine
