/*
 * Passes the game's ad calls down to one network backend and brings the network's reports back up
 * in a later step. Calls go straight through once a start was requested with a network in place.
 * Reports only raise a flag or join a queue, which Animate empties into the callbacks set for the
 * event's format. The network and the key have to be in place before InitializeSdk, which hands
 * both over.
 */
#include "engine/ads/ad_mediation.h"

#include <cassert>

#include "engine/time/time_state.h"

namespace engine {

namespace {
AdMediation* g_current = nullptr;
}

AdMediation::AdMediation() {
    assert(!g_current && "one ad mediation at a time");
    g_current = this;
}

AdMediation::~AdMediation() {
    network_.reset();  // its views and requests go while the engine still exists
    // With asserts compiled out a second mediation may have taken over the pointer, so only the
    // one it still names clears it.
    if (g_current == this) g_current = nullptr;
}

AdMediation& AdMediation::Current() {
    assert(g_current && "no ad mediation is running");
    return *g_current;
}

bool AdMediation::HasCurrent() { return g_current != nullptr; }

void AdMediation::UseNetwork(std::unique_ptr<AdNetwork> network) {
    assert(!initializeRequested_ && "the network is chosen before the SDK starts");
    network_ = std::move(network);
}

void AdMediation::InitializeSdk() {
    // Without a network the request is not remembered: a network set later needs another
    // InitializeSdk.
    if (!network_ || initializeRequested_) return;
    initializeRequested_ = true;
    network_->Initialize(sdkKey_, *this);
}

void AdMediation::SetCallbacks(AdFormat format, AdCallbacks callbacks) {
    callbacks_[static_cast<std::size_t>(format)] = std::move(callbacks);
}

void AdMediation::Load(AdFormat format, const std::string& unitId) {
    // Before the start a load is dropped and no callback follows. From the request on it reaches
    // the network, even while initialized_ is still false.
    if (Started()) network_->Load(format, unitId);
}

bool AdMediation::IsReady(AdFormat format, const std::string& unitId) const {
    // initialized_ can only follow a started network's report, so network_ needs no null check of
    // its own.
    return initialized_ && network_->IsReady(format, unitId);
}

void AdMediation::Show(AdFormat format, const std::string& unitId) {
    if (Started()) network_->Show(format, unitId);
}

void AdMediation::CreateView(AdFormat format, const std::string& unitId, AdViewPosition position) {
    if (Started()) network_->CreateView(format, unitId, position);
}

void AdMediation::ShowView(AdFormat format, const std::string& unitId) {
    if (Started()) network_->SetViewVisible(format, unitId, true);
}

void AdMediation::HideView(AdFormat format, const std::string& unitId) {
    if (Started()) network_->SetViewVisible(format, unitId, false);
}

std::string AdMediation::NetworkName(const std::string& unitId) const {
    return Started() ? network_->NetworkName(unitId) : std::string();
}

void AdMediation::BeginFrame() {
    if (Started()) network_->Update(GameTime().UnscaledDeltaTime());
}

void AdMediation::ReportInitialized() { initializedToDeliver_ = true; }

void AdMediation::Report(AdEvent event) { queue_.push_back(std::move(event)); }

void AdMediation::Animate() {
    if (initializedToDeliver_) {
        // Both flags change before the callback, so IsSdkInitialized() is already true inside it.
        initializedToDeliver_ = false;
        initialized_ = true;
        if (onInitialized_) onInitialized_();
    }
    // What the callbacks cause is reported into a fresh queue, for the next frame.
    std::vector<AdEvent> events;
    // The swap also keeps the loop below valid: a report made during a callback cannot reallocate
    // the vector being walked.
    events.swap(queue_);
    for (const AdEvent& event : events) Deliver(event);
}

void AdMediation::Deliver(const AdEvent& event) const {
    // The format's value is the index; the array's four entries match the four formats, so a new
    // format needs a larger array.
    const AdCallbacks& c = callbacks_[static_cast<std::size_t>(event.format)];
    switch (event.kind) {
    case AdEvent::Kind::Loaded:
        if (c.loaded) c.loaded(event.unitId);
        break;
    case AdEvent::Kind::LoadFailed:
        if (c.loadFailed) c.loadFailed(event.unitId, event.errorCode);
        break;
    case AdEvent::Kind::Displayed:
        if (c.displayed) c.displayed(event.unitId);
        break;
    case AdEvent::Kind::DisplayFailed:
        if (c.displayFailed) c.displayFailed(event.unitId, event.errorCode);
        break;
    case AdEvent::Kind::Clicked:
        if (c.clicked) c.clicked(event.unitId);
        break;
    case AdEvent::Kind::Hidden:
        if (c.hidden) c.hidden(event.unitId);
        break;
    case AdEvent::Kind::RewardReceived:
        if (c.rewardReceived) c.rewardReceived(event.unitId, event.reward);
        break;
    }
}

}  // namespace engine
