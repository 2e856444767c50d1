// Coins and reward icons flown on the home screen of the real game, as the
// chest claims fly them: what is drawn, when coins are credited, and that
// none are lost when the screen goes away mid-flight.
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/coins_manager.h"
#include "game/ui/anim_move_tool.h"
#include "game/ui/gold_text.h"
#include "tests/game/ui/home_fixture.h"

namespace game::testing {
namespace {

class AnimMoveToolTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        settings.SetInt(CoinsManager::LOCALKEY_COINS, 100);
        Launch(3);
        subscription_ = CoinsManager::CoinsUpdated.Add([this](int coins) { balances.push_back(coins); });
    }
    void TearDown() override {
        CoinsManager::CoinsUpdated.Remove(subscription_);
        HomeFixture::TearDown();
    }
    std::vector<engine::SceneObject*> Live(const std::string& prefab) {
        std::vector<engine::SceneObject*> out;
        for (engine::Image* image : world->engine.GetScene().FindObjectsOfType<engine::Image>())
            if (image->GetObject().Name() == prefab + "(Clone)") out.push_back(&image->GetObject());
        return out;
    }
    std::vector<engine::Text*> Amounts() {
        std::vector<engine::Text*> out;
        for (GoldText* amount : world->engine.GetScene().FindObjectsOfType<GoldText>())
            out.push_back(amount->GetComponent<engine::Text>());
        return out;
    }
    void FlyCoins(int amount, std::function<void()> done = nullptr) {
        AnimMoveTool::ShowAnim_Coin(Home().GetObject(), Home().coinsMoveTarget.Get(), Home().coinAnimBorn.Get(),
                                    amount, std::move(done));
    }
    void FlyIcons(AnimMoveTool::AnimType type, int count, std::function<void()> done = nullptr) {
        AnimMoveTool::ShowAnim_Treasure(Home().GetObject(), Home().coinsMoveTarget.Get(), type, std::move(done), count,
                                        Home().coinAnimBorn.Get());
    }
    int Coins() { return CoinsManager::Instance().currentCoins; }

    std::vector<int> balances;

private:
    int subscription_ = 0;
};

TEST_F(AnimMoveToolTest, FourCoinsFlyWhateverTheAmountAndEachCreditsOneWhileAnyIsOwed) {
    struct Case {
        int amount;
        std::vector<int> balances;  // as the counter climbs
        bool amountText;
    };
    for (const Case& c : {Case{2, {101, 102}, true}, Case{0, {}, false},
                          Case{25, {101, 102, 103, 104, 125}, true}}) {
        SCOPED_TRACE(c.amount);
        settings.SetInt(CoinsManager::LOCALKEY_COINS, 100);
        Relaunch(3);
        balances.clear();
        int called = 0;
        FlyCoins(c.amount, [&] { ++called; });
        // 0.05-0.12 s apart they set off from the start point, each landing
        // 1.2 s later; the amount shows once all four are on their way.
        Seconds(0.5);
        std::vector<engine::SceneObject*> coins = Live("CoinTemplate");
        ASSERT_EQ(coins.size(), 4u);
        for (engine::SceneObject* coin : coins) EXPECT_EQ(coin->GetTransform().Parent(), Home().coinAnimBorn.Get());
        ASSERT_EQ(Amounts().size(), c.amountText ? 1u : 0u);
        if (c.amountText) {
            EXPECT_EQ(Amounts()[0]->text, "+ " + std::to_string(c.amount));
        }
        EXPECT_EQ(Coins(), 100);
        Seconds(1.08);  // every coin has landed on the counter
        EXPECT_TRUE(Live("CoinTemplate").empty());
        EXPECT_EQ(Coins(), 100 + std::min(c.amount, 4));
        Seconds(0.32);  // 1.4 s after the last left: the rest
        EXPECT_EQ(Coins(), 100 + c.amount);
        EXPECT_EQ(called, 0);
        Seconds(0.5);
        EXPECT_EQ(called, 1);
        // The counter climbs by each coin credited, then by the rest.
        EXPECT_EQ(balances, c.balances);
        EXPECT_EQ(settings.GetInt(CoinsManager::LOCALKEY_COINS), 100 + c.amount);
    }
}

TEST_F(AnimMoveToolTest, LeavingTheScreenMidFlightCreditsWhatIsStillOwedAtOnce) {
    FlyCoins(25);
    Seconds(0.5);
    EXPECT_EQ(Coins(), 100);
    StartLevel();  // the home screen fades out and goes
    Seconds(0.3);
    EXPECT_FALSE(Home().GetObject().ActiveSelf());
    EXPECT_EQ(Coins(), 125);
    EXPECT_EQ(settings.GetInt(CoinsManager::LOCALKEY_COINS), 125);
    Seconds(3);  // nothing more lands on the way back
    Manager().GameBack();
    Seconds(3);
    EXPECT_EQ(Coins(), 125);
}

TEST_F(AnimMoveToolTest, TwoFlightsOnOneScreenShareWhatTheyOwe) {
    FlyCoins(10);
    Seconds(0.3);
    FlyCoins(6);
    Seconds(4);
    EXPECT_EQ(Coins(), 116);
    EXPECT_EQ(Home().GetComponent<AnimMoveTool>()->needAddCount, 0);
}

// A chest pays its coins with the claim: its flight shows them and credits none.
TEST_F(AnimMoveToolTest, APaidFlightOnlyShowsItsCoins) {
    AnimMoveTool::ShowAnim_Coin(Home().GetObject(), Home().coinsMoveTarget.Get(), Home().coinAnimBorn.Get(), 15,
                                nullptr, AnimMoveTool::CoinCredit::AlreadyPaid);
    Seconds(0.5);
    EXPECT_EQ(Live("CoinTemplate").size(), 4u);
    ASSERT_EQ(Amounts().size(), 1u);
    EXPECT_EQ(Amounts()[0]->text, "+ 15");
    Seconds(3);
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(balances.empty());
}

TEST_F(AnimMoveToolTest, IconFlightsGrowToTheirTypesScaleAndOnlyBoostersShowTheirAmount) {
    using Type = AnimMoveTool::AnimType;
    struct Case {
        Type type;
        int count;
        const char* prefab;
        float scale;
        const char* amount;  // null: none
    };
    for (const Case& c : {Case{Type::Freeze, 2, "FreezeTemplate", 1.5f, "<color=#60D4F3>+ 2</color>"},
                          Case{Type::Tip, 3, "TipTemplate", 1.5f, "<color=#FDE253>+ 3</color>"},
                          Case{Type::Star, 4, "StarTemplate", 1.5f, nullptr},
                          Case{Type::LevelPass, 1, "LevelPassTemplate", 1.0f, nullptr},
                          Case{Type::Freeze, 0, "FreezeTemplate", 1.5f, nullptr}}) {
        SCOPED_TRACE(c.prefab + std::string(" x") + std::to_string(c.count));
        Relaunch(3);
        int called = 0;
        FlyIcons(c.type, c.count, [&] { ++called; });
        Seconds(1.3);  // all set off and grown; none has landed
        std::vector<engine::SceneObject*> icons = Live(c.prefab);
        ASSERT_EQ(icons.size(), static_cast<std::size_t>(c.count));
        for (engine::SceneObject* icon : icons) EXPECT_NEAR(icon->GetTransform().LocalScale().x, c.scale, 1e-4f);
        ASSERT_EQ(Amounts().size(), c.amount ? 1u : 0u);
        if (c.amount) {
            EXPECT_EQ(Amounts()[0]->text, c.amount);
        }
        Seconds(0.7);
        EXPECT_TRUE(Live(c.prefab).empty());
        Seconds(0.2);
        EXPECT_EQ(called, 1);
    }
    // With no icons the callback still waits the flight's 1.5 s.
    int called = 0;
    FlyIcons(Type::Tip, 0, [&] { ++called; });
    Seconds(1.45);
    EXPECT_EQ(called, 0);
    Seconds(0.1);
    EXPECT_EQ(called, 1);
}

TEST_F(AnimMoveToolTest, TheFloatingAmountRisesFadesWithItsOutlineAndGoes) {
    FlyCoins(7);
    for (int frame = 0; frame < 60 && Amounts().empty(); ++frame) Frames(1);
    ASSERT_EQ(Amounts().size(), 1u);
    engine::Text& text = *Amounts()[0];
    engine::Ref<engine::SceneObject> amount = &text.GetObject();
    auto& group = *amount->GetComponent<engine::CanvasGroup>();
    Seconds(0.3);
    EXPECT_EQ(amount->GetTransform().LocalScale(), engine::Vec3::One());
    EXPECT_GT(amount->GetTransform().LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FLOAT_EQ(amount->GetComponent<engine::Outline>()->effectColor.a, 1.0f / 3);
    Seconds(1.1);  // into the fade at 1.3 s
    EXPECT_LT(group.alpha, 1);
    EXPECT_NEAR(amount->GetComponent<engine::Outline>()->effectColor.a, group.alpha / 3, 1e-6f);
    Seconds(0.2);
    EXPECT_FALSE(amount);
}

}  // namespace
}  // namespace game::testing
