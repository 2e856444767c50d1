/*
 * Plays the ad SDK from memory: calls from the game change one Unit per format and are logged, and
 * calls from the test turn into events for the host. A full-screen ad goes through Load, Fill,
 * Show and Finish; a view goes through CreateView and Fill, with its visibility set separately.
 * Events go out through Report, which drops them until Initialize has supplied the host.
 */
#include "tests/support/scripted_ad_network.h"

#include "engine/time/time_state.h"

namespace testing_support {

using engine::AdEvent;
using engine::AdFormat;

void ScriptedAdNetwork::Initialize(const std::string& key, engine::AdNetworkHost& host) {
    ++initializeCalls;
    sdkKey = key;
    // Only the address is kept, so the host must outlive the events the test sends.
    host_ = &host;
    if (initializeAtOnce) ReportInitialized();
}

void ScriptedAdNetwork::ReportInitialized() {
    if (host_) host_->ReportInitialized();
}

void ScriptedAdNetwork::Report(AdFormat format, AdEvent::Kind kind, int code) {
    if (!host_) return;  // the game never started the SDK
    AdEvent event{format, kind, At(format).id, code, {}};
    if (kind == AdEvent::Kind::RewardReceived) event.reward = {"coins", 1};
    host_->Report(std::move(event));
}

void ScriptedAdNetwork::Load(AdFormat format, const std::string& unitId) {
    loads.push_back({format, unitId, engine::GameTime().Time()});
    At(format).id = unitId;
    At(format).pending = true;
}

void ScriptedAdNetwork::Fill(AdFormat format) {
    Unit& unit = At(format);
    unit.pending = false;
    unit.filled = true;
    // A view's fill does not make it ready, so IsReady stays false and Show would report it as not
    // ready.
    if (!unit.view) unit.ready = true;
    Report(format, AdEvent::Kind::Loaded);
}

void ScriptedAdNetwork::FailLoad(AdFormat format, int code) {
    At(format).pending = false;
    Report(format, AdEvent::Kind::LoadFailed, code);
}

bool ScriptedAdNetwork::IsReady(AdFormat format, const std::string& unitId) const {
    return At(format).ready && At(format).id == unitId;
}

void ScriptedAdNetwork::Show(AdFormat format, const std::string& unitId) {
    shows.push_back({format, unitId, engine::GameTime().Time()});
    Unit& unit = At(format);
    // This check comes first, so a unit without an ad gives the not-ready code even when
    // displayFailureCode is set.
    if (!unit.ready) return Report(format, AdEvent::Kind::DisplayFailed, engine::kAdErrorNotReady);
    // A show uses up the fill, even one that then fails to display: another Fill is needed before
    // IsReady is true again.
    unit.ready = false;
    if (displayFailureCode != 0) return Report(format, AdEvent::Kind::DisplayFailed, displayFailureCode);
    unit.showing = true;
    Report(format, AdEvent::Kind::Displayed);
}

void ScriptedAdNetwork::Finish(AdFormat format, int rewards) {
    At(format).showing = false;
    // Rewards go out before the close: Finish(format, 2) reports RewardReceived twice, then
    // Hidden.
    for (int i = 0; i < rewards; ++i) Report(format, AdEvent::Kind::RewardReceived);
    Report(format, AdEvent::Kind::Hidden);
}

void ScriptedAdNetwork::Click(AdFormat format) { Report(format, AdEvent::Kind::Clicked); }

bool ScriptedAdNetwork::Showing(AdFormat format) const { return At(format).showing; }
bool ScriptedAdNetwork::ViewCreated(AdFormat format) const { return At(format).view; }
bool ScriptedAdNetwork::ViewVisible(AdFormat format) const { return At(format).visible; }

int ScriptedAdNetwork::LoadsOf(AdFormat format) const {
    int n = 0;
    for (const Request& r : loads) n += r.format == format ? 1 : 0;
    return n;
}

void ScriptedAdNetwork::CreateView(AdFormat format, const std::string& unitId, engine::AdViewPosition /*position*/) {
    // Nothing is added to loads here, so LoadsOf does not count the request a view makes.
    At(format).id = unitId;
    At(format).view = true;
    At(format).pending = true;
}

void ScriptedAdNetwork::SetViewVisible(AdFormat format, const std::string& /*unitId*/, bool visible) {
    At(format).visible = visible;
}

std::string ScriptedAdNetwork::NetworkName(const std::string& unitId) const {
    // filled is not reset by a show or a failed load, so the name remains available after the ad
    // has closed.
    for (const Unit& unit : units_)
        if (unit.filled && unit.id == unitId) return networkName;
    return {};
}

}  // namespace testing_support
