// The cues that tell a player how play goes: the combo meter climbing with a
// rising chime, the last ten seconds in red with a tick, a wrong pair and a
// recall heard and seen at the tray, and the level-complete banner.
#include <gtest/gtest.h>

#include <utility>

#include "game/services/audio_manager.h"
#include "game/ui/clock_warning.h"
#include "game/ui/combo_meter_look.h"
#include "game/ui/tray_cues.h"
#include "tests/game/ui/hud_fixture.h"

namespace game::testing {
namespace {

// Plays real levels and checks that combo steps, the last seconds, wrong pairs, recalls and a win
// each give their cue. A listener on AudioManager records the name and pitch of each effect in
// order, and the tests match those against what the HUD shows. Begin launches and starts the
// level, then empties the record, so sounds from loading don't count.
class PlayCuesTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        subscription = AudioManager::OnEffectPlayed.Add(
            [this](const std::string& name, float pitch, float) { played.emplace_back(name, pitch); });
    }
    void TearDown() override {
        AudioManager::OnEffectPlayed.Remove(subscription);
        HudFixture::TearDown();
    }
    void Begin(int level = 5) {
        Launch(level);
        StartLevel();
        Settle();
        played.clear();
    }
    std::vector<float> PitchesOf(const std::string& name) const {
        std::vector<float> out;
        for (const auto& [clip, pitch] : played)
            if (clip == name) out.push_back(pitch);
        return out;
    }
    int subscription = 0;
    std::vector<std::pair<std::string, float>> played;
};

TEST_F(PlayCuesTest, EachComboStepPopsTheMeterAndChimesHigher) {
    Begin();
    const ComboMeterLook& look = *Timer().comboText->GetObject().GetComponentInParent<ComboMeterLook>();
    for (int kind = 0; kind < 3; ++kind) {
        // The rate is read before the clear raises it, so each clear is given the rate that holds
        // at that moment.
        ClearWithStars(kind, Timer().comboRate);
        Frames(1);
        // The last pop is checked one frame after the clear, before the label shrinks back; the
        // earlier rounds wait instead, so that the tray can take the next pair.
        if (kind == 2) {
            EXPECT_GT(look.label->GetTransform().LocalScale().x, 1.2f) << "the label pops";
        } else {
            Seconds(0.8);  // the tray's jaws close again
        }
    }
    EXPECT_EQ(Timer().comboRate, 4);
    const std::vector<float> pitches = PitchesOf("comboStep");
    ASSERT_EQ(pitches.size(), 3u);
    // The pitch rises by 0.08 a step from 1: 1, 1.08, 1.16.
    EXPECT_FLOAT_EQ(pitches[0], 1.0f);
    EXPECT_FLOAT_EQ(pitches[1], 1.08f);
    EXPECT_FLOAT_EQ(pitches[2], 1.16f);
    EXPECT_EQ(look.fill->color, ComboMeterLook::ColorFor(4));
    EXPECT_NE(ComboMeterLook::ColorFor(2), ComboMeterLook::ColorFor(7));
    Seconds(0.5);
    EXPECT_FLOAT_EQ(look.label->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(PlayCuesTest, TheLastTenSecondsAreRedAndTickUntilAContinue) {
    Begin();
    const ClockWarning& warning = *Timer().timeText->GetObject().GetComponentInParent<ClockWarning>();
    // Taken before the warning starts, to check later that the continue brings this same color
    // back.
    const engine::Color calm = Timer().timeText->color;
    // Runs until the clock is down to the given second, at most 600 frames, and then one frame
    // more so that the cues can react to it.
    auto until = [&](int left) {
        for (int frame = 0; frame < 600 && Timer().leftTime > left; ++frame) Frames(1);
        Frames(1);
    };
    Timer().leftTime = 12;
    until(11);
    EXPECT_FALSE(warning.Warning());
    EXPECT_TRUE(PitchesOf("clockTick").empty());
    until(8);
    EXPECT_TRUE(warning.Warning());
    EXPECT_EQ(Timer().timeText->color, ClockWarning::kWarningColor);
    EXPECT_EQ(PitchesOf("clockTick").size(), 3u);  // 10, 9, 8
    Play().GameAddLeftTime();
    Seconds(1.2);
    EXPECT_FALSE(warning.Warning());
    EXPECT_EQ(Timer().timeText->color, calm);
}

TEST_F(PlayCuesTest, AWrongPairAndARecallAreHeardAndSeenAtTheTray) {
    Begin();
    const TrayCues& cues = *Hud().bufferUI->GetObject().GetComponent<TrayCues>();
    Play().AddChess(*KindOnBoard(0)[0]);
    Seconds(0.4);
    // A second kind beside the first makes the pair wrong.
    Play().AddChess(*KindOnBoard(1)[0]);
    Frames(2);
    EXPECT_EQ(PitchesOf("wrongPair").size(), 1u);
    EXPECT_TRUE(cues.wrongMark->GetObject().ActiveSelf());
    Seconds(1.0);
    EXPECT_FALSE(cues.wrongMark->GetObject().ActiveSelf());

    Hud().currentBtnList->PressRecall();
    Frames(2);
    EXPECT_EQ(PitchesOf("recallItem").size(), 1u);
    EXPECT_GT(cues.recallPuff->ParticleCount(), 0);
    // Still the one from before: taking a piece back doesn't sound as another wrong pair.
    EXPECT_EQ(PitchesOf("wrongPair").size(), 1u);
}

TEST_F(PlayCuesTest, AWinShowsTheLevelCompleteBannerOverTheBurst) {
    Begin();
    ClearAllButLastPair();
    ClearWithStars(Play().levelData.amount - 1, 1);
    // The banner comes some time after the last pair, so the test waits for it, up to 240 frames.
    for (int frame = 0; frame < 240 && !Hud().playParticle->banner->ActiveSelf(); ++frame) Frames(1);
    ASSERT_TRUE(Hud().playParticle->banner->ActiveSelf());
    EXPECT_EQ(Hud().playParticle->banner->GetComponentInChildren<engine::Text>()->text, "Level Complete!");
    Seconds(2.2);
    EXPECT_FALSE(Hud().playParticle->banner->ActiveSelf());
}

}  // namespace
}  // namespace game::testing
