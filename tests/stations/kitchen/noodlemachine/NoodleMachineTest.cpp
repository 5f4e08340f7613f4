// The noodle machine station "压面条", built with its real builder and played by tapping.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "kit/Station.h"
#include "presentation/TipsFinger.h"
#include "presentation/VoiceManager.h"
#include "stations/StationFixture.h"
#include "stations/kitchen/noodlemachine/CutNoodle.h"
#include "stations/kitchen/noodlemachine/NoodleMachineNames.h"

namespace {

namespace nm = stations::noodlemachine;
using State = nm::CutNoodle::CutNoodleState;

class NoodleMachineTest : public StationTest {
  protected:
    nm::CutNoodle& Cut() { return *world().FindFirstOfType<nm::CutNoodle>(); }
    bool FingerShown() { return presentation::TipsFinger::Instance().isShown(); }
    float StrandScale() { return Find(nm::kStrandName)->transform().localScale.x; }
    bool CueShown() {
        engine::GameObject* cue = world().Find(nm::kWaitCueName);
        return cue && cue->activeInHierarchy();
    }
    std::string PlayingVoice() {
        const engine::AudioPlayer* player = presentation::VoiceManager::Instance().voiceSource();
        return player && player->clip ? player->clip->name() : "";
    }
    void WaitFor(State state) {
        ASSERT_TRUE(RunUntil([&] { return Cut().cutNoodleState == state; }))
            << static_cast<int>(Cut().cutNoodleState);
    }
};

TEST_F(NoodleMachineTest, OnlyATapOnceTheStrandIsLongEnoughCutsItAndThePortionFliesIntoItsBowl) {
    Load(nm::kSceneName);
    WaitFor(State::making);
    EXPECT_EQ(Cut().machineSkeleton->currentClip(), nm::CutNoodle::kMakeClip);
    // Too short: a tap cuts nothing and there is no finger yet, but the child is told why:
    // the hourglass pops up and the wait line is said (once, however often the child taps).
    ASSERT_LT(StrandScale(), nm::CutNoodle::kCutScale);
    EXPECT_FALSE(CueShown());
    presentation::VoiceManager::Instance().StopVoice();
    TapAt({6, 3});
    EXPECT_EQ(Cut().cutNoodleState, State::making);
    EXPECT_FALSE(FingerShown());
    EXPECT_TRUE(CueShown());
    EXPECT_EQ(PlayingVoice(), nm::CutNoodle::kWaitVoice);
    presentation::VoiceManager::Instance().StopVoice();
    TapAt({6, 3});
    EXPECT_EQ(PlayingVoice(), "");

    ASSERT_TRUE(RunUntil([&] { return FingerShown(); }));
    EXPECT_GT(StrandScale(), nm::CutNoodle::kCutScale);
    EXPECT_EQ(presentation::TipsFinger::Instance().transform().position().xy(),
              WorldOf(nm::kOutletName));
    // A tap anywhere cuts; the cut runs six times as fast as normal.
    TapAt({7, -4});
    EXPECT_EQ(Cut().cutNoodleState, State::waitToCut);
    EXPECT_FALSE(CueShown());
    EXPECT_FLOAT_EQ(Cut().machineSkeleton->timeScale, nm::CutNoodle::kCutSpeed);
    EXPECT_EQ(Cut().machineSkeleton->currentClip(), nm::CutNoodle::kCutClip);

    // The cut completes: the strand is gone, the portion hangs at the outlet, the machine is
    // back to normal speed and the finger is closed.
    ASSERT_TRUE(RunUntil([&] { return Find(nm::kPortionName) != nullptr; }, 1));
    EXPECT_EQ(Find(nm::kStrandName), nullptr);
    EXPECT_FLOAT_EQ(Cut().machineSkeleton->timeScale, 1);
    EXPECT_FALSE(FingerShown());
    engine::GameObject* portion = Find(nm::kPortionName);
    EXPECT_EQ(portion->parent(), Find(nm::kOutletName));
    EXPECT_EQ(portion->transform().localPosition, engine::Vec3{});
    const engine::Vec2 bowl = WorldOf(std::string(nm::kBowlPrefix) + "1");
    EXPECT_EQ(Cut().originDis, bowl - WorldOf(nm::kOutletName));

    WaitFor(State::cutting);
    EXPECT_FALSE(portion->GetComponent<engine::Animator>()->enabled());
    Frames(2);  // the size follows the distance left at the start of each frame
    EXPECT_LT(portion->transform().localScale.x, 1.0f);
    EXPECT_GT(portion->transform().localScale.x, nm::CutNoodle::kBowlScale);
    WaitFor(State::cutOff);
    EXPECT_EQ(Cut().curPhase, 1);
    EXPECT_EQ(portion->transform().position().xy(), bowl);
    EXPECT_FLOAT_EQ(portion->transform().localScale.x, nm::CutNoodle::kBowlScale);

    // Half a second later the next strand starts; the first portion stays in its bowl.
    WaitFor(State::making);
    EXPECT_NE(Find(nm::kStrandName), nullptr);
    EXPECT_EQ(portion->transform().position().xy(), bowl);
    EXPECT_FALSE(kit::Station::Instance().finished());
}

TEST_F(NoodleMachineTest, TheStationEndsWhenItsLastBowlIsFilled) {
    // One bowl, standing right at the outlet: the portion arrives in its first flying frame.
    eng().scenes().Load(nm::kSceneName);
    Frames(1);
    nm::CutNoodle& cut = Cut();
    cut.objContainers.resize(1);
    cut.objContainers[0]->transform().SetPosition(Find(nm::kOutletName)->transform().position());
    ASSERT_TRUE(RunUntil([&] { return FingerShown(); }));
    TapAt({0, 0});
    WaitFor(State::cutting);
    Frames(1);
    EXPECT_EQ(cut.cutNoodleState, State::cutOff);
    EXPECT_TRUE(kit::Station::Instance().finished());
    EXPECT_TRUE(Logged("完成"));
}

}  // namespace
