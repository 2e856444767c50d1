#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/ad_types.h"
#include "engine/time/time_state.h"
#include "game/util/local_date_time.h"
#include "tests/game/scene/game_fixture.h"
#include "tests/game/scene/tracked_events.h"
#include "tests/support/scripted_ad_network.h"

namespace game::testing {

// The game with an ad network the test drives (fills, failures, rewards),
// and the ad events it sent, as analytics records them.
class AdFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DeploymentSettings::Set("ad_interstitial_unit_id", "1111111111111111");
        DeploymentSettings::Set("ad_rewarded_unit_id", "2222222222222222");
        DeploymentSettings::Set("ad_banner_unit_id", "3333333333333333");
        NewNetwork();
    }
    // The network of the next launch.
    testing_support::ScriptedAdNetwork& NewNetwork() {
        auto network = std::make_unique<testing_support::ScriptedAdNetwork>();
        ads = network.get();
        adNetwork = std::move(network);
        return *ads;
    }

    // Every tracked event whose name is one of these, as "name key=value ...".
    std::vector<std::string> Events(std::initializer_list<std::string_view> names) const {
        std::vector<std::string> out;
        for (const std::string& event : TrackedEvents()) {
            for (std::string_view name : names)
                if (event == name || event.rfind(std::string(name) + " ", 0) == 0) out.push_back(event);
        }
        return out;
    }
    // The last ad moment stamp this many seconds ago, to the second: the
    // clock first moves on to a whole second.
    void LastAdMomentAgo(double seconds) {
        const double now = world->clock.UnixTime();
        world->clock.Advance(std::ceil(now) - now);
        settings.SetString("last_ad_time", LocalDateTime{world->clock.UnixTime() - seconds}.Format());
    }
    float TimeScale() const { return engine::GameTime().TimeScale(); }

    testing_support::ScriptedAdNetwork* ads = nullptr;
};

}  // namespace game::testing
