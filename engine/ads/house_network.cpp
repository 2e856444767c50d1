// The house-ad network: fills the game's units from the house inventory and
// shows its ads on the game's own screen, as a real network would: loads
// answer after the operator's latency and fill at the operator's rate; an
// interstitial can be closed after 5 s, a rewarded video pays at the end of
// its 15 s (closing it early asks first and pays nothing); a banner
// refreshes every 30 s while it shows. Back (Escape) closes a full-screen ad
// once its close button is there. All of it on real time: it runs on while
// the game's time stands still.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/ad_network.h"
#include "engine/ads/house_ad_views.h"
#include "engine/ads/house_inventory_loader.h"
#include "engine/i18n/localization.h"
#include "engine/input/key_input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

namespace engine {

namespace {

constexpr double kInterstitialCloseSeconds = 5;
constexpr double kRewardedSeconds = 15;
constexpr double kBannerRefreshSeconds = 30;
constexpr double kPictureBobSeconds = 1.6;

// A term without a translation is shown as it stands in the code.
std::string Term(const char* term) { return Localization::Shared().Translate(term).value_or(term); }

// Only a change lays the text out again.
void SetText(Text& label, const std::string& text) {
    if (label.text != text) label.text = text;
}

// Rounds up, so 4.2 shows "5" and "1" stays until the time has run out. Below zero it shows "0".
std::string SecondsLeft(double seconds) { return std::to_string(static_cast<int>(std::ceil(std::max(0.0, seconds)))); }

// Update drives everything: it waits for the loader, opens a clicked promotion, answers due loads,
// refreshes the views and runs the full-screen ad. Each unit, found by format and id, has its own
// load state, while showing_ holds the one full-screen ad that can be up at a time. Ads are kept
// as indexes into inventory_.ads, which is set once, when the loader settles, and not changed
// after that.
class HouseAdNetwork final : public AdNetwork {
public:
    // The loader and the seed take the member options_, not the parameter, which has been moved
    // from by then.
    explicit HouseAdNetwork(HouseAdOptions options)
        : options_(std::move(options)), loader_(options_), random_(options_.seed) {}

    void Initialize(const std::string& sdkKey, AdNetworkHost& host) override {
        host_ = &host;
        Log::Info(std::string("house ads: starting (SDK key ") + (sdkKey.empty() ? "unset" : "set") + ")");
        loader_.Start();
    }

    // May be called before the inventory has settled: the unit then stays Loading until Update
    // gets past the loader.
    void Load(AdFormat format, const std::string& unitId) override {
        Unit& unit = UnitFor(format, unitId);
        if (unit.state != Unit::State::Empty) return;  // already loading or ready
        StartLoad(unit);
    }

    bool IsReady(AdFormat format, const std::string& unitId) const override {
        const Unit* unit = Find(format, unitId);
        return unit && unit->state == Unit::State::Ready;
    }

    void Show(AdFormat format, const std::string& unitId) override {
        Unit* unit = Find(format, unitId);
        if (!unit || unit->state != Unit::State::Ready) return Report(format, AdEvent::Kind::DisplayFailed, unitId, kAdErrorNotReady);
        // Refused before the state changes, so the unit keeps its loaded ad and can be shown
        // later.
        if (showing_) return Report(format, AdEvent::Kind::DisplayFailed, unitId, kAdErrorAlreadyShowing);
        unit->state = Unit::State::Empty;  // a shown ad is used up
        // Tested after the ad is used up, so a forced display failure also costs a new load.
        if (inventory_.displayFailureCode != 0)
            return Report(format, AdEvent::Kind::DisplayFailed, unitId, inventory_.displayFailureCode);
        const HouseAd& ad = inventory_.ads[static_cast<std::size_t>(unit->ad)];
        showing_.emplace(Showing{format, unitId, unit->ad, {}, 0, false, false, ++shows_});
        // The handlers carry the number of their show, not just this. A late press from the view
        // of show 1 while show 2 is up fails Current and does nothing.
        const int show = shows_;
        HouseViewHandlers handlers{[this, show] { if (Current(show)) PressClose(); },
                                   [this, show] { if (Current(show)) PressAction(); },
                                   [this, show] { if (Current(show)) KeepWatching(); },
                                   [this, show] { if (Current(show)) Finish(false); }};
        showing_->view = format == AdFormat::Rewarded ? views_.ShowRewarded(ad, handlers)
                                                      : views_.ShowInterstitial(ad, handlers);
        // Adds no time; it lays out the new view and sets its countdown for second 0 instead of
        // leaving that to the next Update.
        Advance(0);
        Report(format, AdEvent::Kind::Displayed, unitId);
    }

    void CreateView(AdFormat format, const std::string& unitId, AdViewPosition position) override {
        Unit& unit = UnitFor(format, unitId);
        if (unit.isView) return;
        unit.isView = true;
        unit.position = position;
        // The handler looks the unit up again by format and id: a pointer to it would dangle once
        // units_ grows and moves its elements.
        unit.view = views_.MakeStrip(format, [this, format, unitId] { PressStrip(format, unitId); });
        StartLoad(unit);
    }

    void SetViewVisible(AdFormat format, const std::string& unitId, bool visible) override {
        Unit* unit = Find(format, unitId);
        if (!unit || !unit->isView) return;
        unit->visible = visible;
        ShowStrip(*unit);
    }

    // Looks at the id alone, whatever the format. Show does not clear the unit's ad, so the name
    // is still there after the ad has been used up; a failed load clears it, except on a view.
    std::string NetworkName(const std::string& unitId) const override {
        for (const Unit& unit : units_)
            if (unit.id == unitId && unit.ad >= 0) return inventory_.ads[static_cast<std::size_t>(unit.ad)].network;
        return {};
    }

    void Update(float realSeconds) override {
        now_ += realSeconds;
        if (!ready_) {
            // now_ has already moved on, so loads that fell due during the wait are answered in
            // the same Update that reports the network as initialized.
            if (!loader_.Poll()) return;
            inventory_ = loader_.Take();
            ready_ = true;
            Log::Info("house ads: " + std::to_string(inventory_.ads.size()) + " ads from the " +
                      (loader_.FromServer() ? "server's" : "built-in") + " inventory");
            host_->ReportInitialized();
        }
        // Comes before the views and the full-screen ad, so an ad that closes further down in this
        // Update has its promotion opened in the next one.
        OpenPendingPromotion();
        for (Unit& unit : units_) {
            if (unit.state == Unit::State::Loading && now_ >= unit.answerAt) Answer(unit);
            if (unit.isView) Refresh(unit, realSeconds);
        }
        if (showing_) {
            TakeKeys();
            // Tested again because an Escape in TakeKeys may have closed the ad.
            if (showing_) Advance(realSeconds);
        }
    }

private:
    // A full-screen unit goes Empty, Loading, Ready and back to Empty when shown. A view goes from
    // Loading straight back to Empty and is never Ready, so Show refuses it.
    struct Unit {
        enum class State { Empty, Loading, Ready };
        AdFormat format = AdFormat::Interstitial;
        std::string id;
        State state = State::Empty;
        // On the clock of now_; it counts only while the state is Loading.
        double answerAt = 0;
        int ad = -1;  // the ad loaded, shown, or on the view; -1 when none
        bool isView = false;
        AdViewPosition position = AdViewPosition::BottomCenter;
        HouseAdStripView view;
        bool visible = false;
        // Set by the first fill and never cleared, since a view keeps its last ad when a later
        // load fails.
        bool hasContent = false;
        double shownSeconds = 0;
    };
    struct Showing {
        AdFormat format;
        std::string unitId;
        int ad;
        HouseFullScreenView view;
        // Time watched so far; it stands still while the close question is open.
        double seconds;
        bool confirming;
        bool clicked;
        int show;
    };

    Unit& UnitFor(AdFormat format, const std::string& unitId) {
        if (Unit* unit = Find(format, unitId)) return *unit;
        units_.push_back(Unit{});
        units_.back().format = format;
        units_.back().id = unitId;
        return units_.back();
    }
    Unit* Find(AdFormat format, const std::string& unitId) {
        auto it = std::find_if(units_.begin(), units_.end(),
                               [&](const Unit& u) { return u.format == format && u.id == unitId; });
        return it == units_.end() ? nullptr : &*it;
    }
    // Shares the search above; the result is const again, so the cast does not let callers change
    // a unit.
    const Unit* Find(AdFormat format, const std::string& unitId) const {
        return const_cast<HouseAdNetwork*>(this)->Find(format, unitId);
    }

    void Report(AdFormat format, AdEvent::Kind kind, const std::string& unitId, int code = 0, AdReward reward = {}) {
        if (host_) host_->Report(AdEvent{format, kind, unitId, code, std::move(reward)});
    }

    void StartLoad(Unit& unit) {
        unit.state = Unit::State::Loading;
        // At now_ = 10 with a latency of 0.5 the answer is due at 10.5. Until the loader settles,
        // inventory_ holds the struct's defaults, so the default latency applies.
        unit.answerAt = now_ + inventory_.loadLatencySeconds;
    }

    // The next ad of the format, in inventory order; -1 when it has none.
    int NextAd(AdFormat format) {
        const auto count = static_cast<int>(inventory_.ads.size());
        // Each format has its own place in the rotation. With three ads of which the first and
        // third serve banners, banner loads get 0, 2, 0, 2: after 2 the place is 3, and 3 % 3
        // starts over at 0. With no ads the loop does not run, so there is no division by zero.
        int& next = nextAd_[static_cast<std::size_t>(format)];
        for (int i = 0; i < count; ++i) {
            const int candidate = (next + i) % count;
            if (inventory_.ads[static_cast<std::size_t>(candidate)].Serves(format)) {
                next = candidate + 1;
                return candidate;
            }
        }
        return -1;
    }

    // Ends a load in one of two ways. The draw stands left of the "or", so it is made even at a
    // rate of 1, where its value does not matter. An unlucky draw and a format that no ad serves
    // give the same failure code.
    void Answer(Unit& unit) {
        unit.state = Unit::State::Empty;
        // One draw per answer, so that a seed plays out the same whatever the inventory.
        const bool fills = random_.Value() < inventory_.fillRate || inventory_.fillRate >= 1;
        const int ad = fills ? NextAd(unit.format) : -1;
        if (ad < 0) {
            if (!unit.isView) unit.ad = -1;  // a view keeps showing its last ad
            return Report(unit.format, AdEvent::Kind::LoadFailed, unit.id, inventory_.loadFailureCode);
        }
        unit.ad = ad;
        if (unit.isView) {
            unit.hasContent = true;
            HouseAdViews::Fill(unit.view, inventory_.ads[static_cast<std::size_t>(ad)]);
            ShowStrip(unit);
        } else {
            unit.state = Unit::State::Ready;
        }
        // Reported last, so a host that acts on the event finds the unit already in its new state.
        Report(unit.format, AdEvent::Kind::Loaded, unit.id);
    }

    // Every 30 s of being on screen a view asks for its next ad.
    void Refresh(Unit& unit, float realSeconds) {
        if (!unit.visible || !unit.hasContent) return;
        views_.Layout(unit.view, unit.format, unit.position);
        unit.shownSeconds += realSeconds;
        // Time keeps counting while a load is under way, but a new one waits for the state Empty.
        // The count restarts with the request, so requests are 30 s of visible time apart, latency
        // included; hidden time does not count.
        if (unit.shownSeconds < kBannerRefreshSeconds || unit.state != Unit::State::Empty) return;
        unit.shownSeconds = 0;
        StartLoad(unit);
    }

    void ShowStrip(Unit& unit) {
        if (!unit.view.root) return;  // gone with the scene
        // A view needs both: the game's wish to see it and a first ad. Either may come first, so
        // SetViewVisible and Answer both end here.
        const bool shown = unit.visible && unit.hasContent;
        if (shown) views_.Layout(unit.view, unit.format, unit.position);
        unit.view.root->SetActive(shown);
    }

    void PressStrip(AdFormat format, const std::string& unitId) {
        Unit* unit = Find(format, unitId);
        if (!unit || unit->ad < 0) return;
        Report(format, AdEvent::Kind::Clicked, unitId);
        // Only noted here; the next Update opens it.
        pendingPromotion_ = unit->ad;
    }

    bool Current(int show) const { return showing_ && showing_->show == show; }
    // This and Closable read showing_ without a test, so they may be called only while an ad is
    // up.
    bool Rewarded() const { return showing_->format == AdFormat::Rewarded; }
    bool Closable() const { return Rewarded() || showing_->seconds >= kInterstitialCloseSeconds; }

    // The close button and the back key both end up here. An interstitial ignores them before its
    // 5 s are over; a rewarded video can be closed at any time but asks first, and Advance stops
    // its clock meanwhile.
    void PressClose() {
        if (!Closable()) return;
        if (!Rewarded()) return Finish(false);
        showing_->confirming = true;
        showing_->view.confirm->SetActive(true);
    }

    void KeepWatching() {
        showing_->confirming = false;
        if (showing_->view.confirm) showing_->view.confirm->SetActive(false);
    }

    // A click leaves an interstitial for what it promotes; a video plays on
    // and the promotion opens once it has closed.
    void PressAction() {
        Report(showing_->format, AdEvent::Kind::Clicked, showing_->unitId);
        showing_->clicked = true;
        // Goes past PressClose, so a click closes an interstitial even before its close button is
        // there.
        if (!Rewarded()) Finish(false);
    }

    void Back() {
        // With the question open, back answers it with "stay" rather than leaving and losing the
        // reward.
        if (Rewarded() && showing_->confirming) return KeepWatching();
        PressClose();
    }

    // While a full-screen ad is up, keys are its own: back closes it.
    void TakeKeys() {
        // Drain takes the other keys out as well. Of two Escapes in one frame the first may close
        // the ad, which is why showing_ is tested for each key.
        for (Key key : KeyInput::Drain())
            if (key == Key::Escape && showing_) Back();
    }

    void Advance(double realSeconds) {
        HouseFullScreenView& view = showing_->view;
        // Finish moves the view out and resets showing_, so nothing here may touch either after
        // it.
        if (!view.root) return Finish(false);  // the scene went: nothing is on screen
        views_.Layout(view);
        if (!showing_->confirming) showing_->seconds += realSeconds;
        const double seconds = showing_->seconds;
        if (!Rewarded()) {
            const bool closable = Closable();
            view.close->SetActive(closable);
            view.countdown->GetObject().SetActive(!closable);
            // At 3.2 s there are 1.8 s left, shown as "2".
            SetText(*view.countdown, SecondsLeft(kInterstitialCloseSeconds - seconds));
            return;
        }
        // The only way to the reward. As the clock stops while the question is open, it cannot be
        // earned behind it.
        if (seconds >= kRewardedSeconds) return Finish(true);
        // At 6 s this becomes "Reward in 9 s". A translation without "{0}" is shown unchanged,
        // because replacing at a position not found would throw.
        std::string line = Term("Reward in {0} s");
        if (std::size_t at = line.find("{0}"); at != std::string::npos)
            line.replace(at, 3, SecondsLeft(kRewardedSeconds - seconds));
        SetText(*view.countdown, line);
        view.progress->fillAmount = static_cast<float>(seconds / kRewardedSeconds);
        // One swing takes 1.6 s: the scale is 1.04 at 0.4 s and 0.96 at 1.2 s. It follows the
        // watched time, so it stops with the question too.
        const auto bob = static_cast<float>(1 + 0.04 * std::sin(2 * std::numbers::pi * seconds / kPictureBobSeconds));
        view.picture->SetLocalScale({bob, bob, 1});
    }

    void Finish(bool earned) {
        // Taken out and reset before anything is reported, so a host that shows another ad from
        // one of these events is not told that one is already showing. The reward goes out before
        // Hidden.
        Showing done = std::move(*showing_);
        showing_.reset();
        HouseAdViews::Remove(done.view.root);
        if (earned) Report(done.format, AdEvent::Kind::RewardReceived, done.unitId, 0, AdReward{"reward", 1});
        Report(done.format, AdEvent::Kind::Hidden, done.unitId);
        if (done.clicked) pendingPromotion_ = done.ad;
    }

    // Next frame, once the game has heard that the ad closed.
    void OpenPendingPromotion() {
        if (pendingPromotion_ < 0) return;
        const HouseAd& ad = inventory_.ads[static_cast<std::size_t>(pendingPromotion_)];
        // Cleared before the game's callback runs, so that one click opens one promotion. The
        // event has gone out by now, so an empty target, a missing callback or a false answer only
        // leads to the log line.
        pendingPromotion_ = -1;
        const bool opened = !ad.promotes.empty() && options_.openPromotion && options_.openPromotion(ad.promotes);
        if (!opened)
            Log::Info("house ads: click on \"" + ad.id + "\" recorded; nothing to open for \"" + ad.promotes + "\" now");
    }

    // Must stay above loader_ and random_: members are built in the order they are declared, and
    // both use it.
    HouseAdOptions options_;
    HouseInventoryLoader loader_;
    Random random_;
    AdNetworkHost* host_ = nullptr;
    HouseInventory inventory_;
    bool ready_ = false;
    double now_ = 0;
    std::vector<Unit> units_;
    // Indexed by AdFormat, like HouseAd::formats.
    std::array<int, 4> nextAd_{};
    std::optional<Showing> showing_;
    int shows_ = 0;
    // An index into inventory_.ads, or -1 when no click waits. A second click before the next
    // Update replaces the first.
    int pendingPromotion_ = -1;
    HouseAdViews views_;
};

}  // namespace

// Built in place on the heap: loader_ refers to options_ and the view handlers hold this, so the
// object must not move.
std::unique_ptr<AdNetwork> MakeHouseAdNetwork(HouseAdOptions options) {
    return std::make_unique<HouseAdNetwork>(std::move(options));
}

}  // namespace engine
