#include <gtest/gtest.h>

#include <string>

#include "engine/scene/ref.h"
#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "game/data/coins_manager.h"
#include "game/data/game_progress_manager.h"
#include "game/props/prop_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/background_music.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

// The managers with a creation step of their own do not register there: a
// second one placed in the scene keeps its object, and the instance stays
// the one found first.
class OwnCreationStepTest : public GameFixture {
protected:
    template <class T>
    void ExpectADuplicateKept(const std::string& type) {
        T& first = T::Instance();
        engine::Ref<engine::SceneObject> holder = &world->engine.GetScene().CreateObject("Second" + type);
        holder->AddComponent<T>();
        Frames(1);
        EXPECT_TRUE(holder) << type;
        EXPECT_EQ(&T::Instance(), &first) << type;
        EXPECT_EQ(world->engine.GetScene().FindObjectsOfType<T>().size(), 2u) << type;
        if (holder) world->engine.GetScene().DestroyImmediate(*holder);
    }
};

TEST_F(OwnCreationStepTest, ASecondInstanceKeepsItsObjectAndTheFirstStaysTheInstance) {
    Launch(3);
    ExpectADuplicateKept<CoinsManager>("CoinsManager");
    ExpectADuplicateKept<GameProgressManager>("GameProgressManager");
    ExpectADuplicateKept<PropManager>("PropManager");
    ExpectADuplicateKept<AudioManager>("AudioManager");
    ExpectADuplicateKept<BackgroundMusic>("BackgroundMusic");
    ExpectADuplicateKept<GamePlay>("GamePlay");
    ExpectADuplicateKept<GameManager>("GameManager");
}

}  // namespace
}  // namespace game::testing
