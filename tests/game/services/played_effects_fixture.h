#pragma once

#include <string>
#include <vector>

#include "game/services/audio_manager.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {

// The game fixture, listening to the names of the effects the audio manager plays.
class PlayedEffectsFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        subscription = AudioManager::OnEffectPlayed.Add([this](const std::string& name, float, float) { played.push_back(name); });
    }
    void TearDown() override {
        AudioManager::OnEffectPlayed.Remove(subscription);
        GameFixture::TearDown();
    }

    int subscription = 0;
    std::vector<std::string> played;
};

}  // namespace game::testing
