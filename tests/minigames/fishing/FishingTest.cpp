// The fishing game: the throw, the fish's life on the line, what a landed fish adds, where the
// result panel leads, and a whole game played by the bot.
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/Random.h"

#include "engine/io/Preferences.h"
#include "kit/SceneResult.h"
#include "kit/StuckHand.h"
#include "kit/results/FishingResultPanel.h"
#include "minigames/fishing/AIFish.h"
#include "minigames/fishing/Angler.h"
#include "minigames/fishing/Arrow.h"
#include "minigames/fishing/FishManager.h"
#include "minigames/fishing/Fishing.h"
#include "minigames/fishing/FishingNames.h"
#include "save/SaveFiles.h"
#include "stations/StationFixture.h"

namespace {

namespace fi = minigames::fishing;

class FishingTest : public StationTest {
  protected:
    void SetUp() override {
        StationTest::SetUp();
        Load(fi::kSceneName);
    }
    fi::Arrow& Aim() { return fi::Arrow::Instance(); }
    fi::Fishing& Rod() { return fi::Fishing::Instance(); }
    fi::AIFish& AFish() { return *world().FindAllOfType<fi::AIFish>().front(); }
    void Press() {
        eng().input().InjectDown(ScreenOf({0, -1}));
        Frames(1);
    }
    void Release() {
        eng().input().InjectUp(ScreenOf({0, -1}));
        Frames(1);
    }
    // Hooks `fish` as a flying hook touching it would.
    void HookUp(fi::AIFish& fish) {
        Aim().arrowState = fi::Arrow::ArrowState::shoot;  // as a throw leaves it: not swinging
        Rod().Shoot(fish.transform().position().x, fish.transform().position().y);
        Rod().MoveHook(fish.transform().position());
        ASSERT_TRUE(RunUntil([&] { return fish.fishState == fi::AIFish::FishState::beHookup; }, 2));
    }
};

TEST_F(FishingTest, AReleaseWithoutChargeThrowsAtTheAimAndALongHoldNoFartherThanTheLongest) {
    Press();
    Release();  // the next frame: at most one frame of charge
    ASSERT_TRUE(Rod().IsShoot());
    const engine::Vec2 aimAt = Aim().transform().position().xy();
    const engine::Vec3 end = Rod().points.back();
    const float oneFrame = Aim().shootSpeed / 60.0f + 0.01f;
    EXPECT_NEAR(end.x, aimAt.x, oneFrame);
    EXPECT_NEAR(end.y, aimAt.y, oneFrame);

    ASSERT_TRUE(RunUntil(
        [&] { return fi::Angler::Instance().anglerState == fi::Angler::AnglerState::wait; }, 10));
    Press();
    Seconds(Aim().maxWaitTime + 1.5);
    EXPECT_FLOAT_EQ(Aim().waitTime, Aim().maxWaitTime);
    Release();
    const engine::Vec2 reach = Rod().points.back().xy() - aimAt;
    EXPECT_NEAR(reach.Length(), Aim().maxWaitTime * Aim().shootSpeed, 0.05f);
}

TEST_F(FishingTest, TheAimSwingsBetweenLeftAndRightAndTurnsAtEachEnd) {
    // Each extreme starts at the opposite end of the range, so the checks pass only if the swing
    // really reaches both -180 and 0.
    float lowest = 0, highest = -180;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Frames(1);
        lowest = std::min(lowest, Aim().curAngle);
        highest = std::max(highest, Aim().curAngle);
    }
    // The aim may overshoot an end by one frame of turning before it turns back.
    const float oneFrame = Aim().rotateSpeed / 60.0f + 0.01f;
    EXPECT_LE(lowest, -180 + oneFrame);
    EXPECT_GE(lowest, -180 - oneFrame);
    EXPECT_GE(highest, -oneFrame);
    EXPECT_LE(highest, oneFrame);
}

TEST_F(FishingTest, FishWrapRoundAtTheSidesOfTheLake) {
    fi::AIFish& fish = AFish();
    fish.Move();
    // Both pairs differ by 24: 14.2 - 24 = -9.8 and -14.1 + 24 = 9.9. The fish is shifted by a
    // fixed width and keeps its overshoot; it is not set on the opposite edge.
    for (const auto& [from, to] : {std::pair{14.2f, -9.8f}, std::pair{-14.1f, 9.9f}}) {
        fish.transform().SetPosition({from, -1, 0});
        fish.dt = from > 0 ? 1 : -1;
        fish.fishState = fi::AIFish::FishState::move;
        Frames(1);
        // The tolerance leaves room for the fish's own swimming during the frame.
        EXPECT_NEAR(fish.transform().position().x, to, 0.1f) << from;
    }
}

TEST_F(FishingTest, AHookedFishNobodyTapsEscapesAndIsReplaced) {
    const std::size_t fishes = world().FindAllOfType<fi::AIFish>().size();
    fi::AIFish& fish = AFish();
    fish.transform().SetPosition({0, -4.5f, 0});  // deep enough not to struggle up to the surface
    HookUp(fish);
    Seconds(fish.maxStruggleTime + 0.2);
    EXPECT_EQ(fish.fishState, fi::AIFish::FishState::runFast);
    EXPECT_NE(Rod().fishingState, fi::Fishing::FishingState::hookup);  // the empty hook goes back
    EXPECT_EQ(world().FindAllOfType<fi::AIFish>().size(),
              fishes + 1);  // the runaway and its successor
}

TEST_F(FishingTest, ALandedStockFishAddsOneToItsStockAndOneCoinAndAnOtherKindNothing) {
    struct Case {
        const char* kind;
        int stock, gold, counted;
    };
    for (const Case& c : {Case{"鱿鱼", 101, 1, 1}, Case{"河豚", 101, 1, 1}}) {
        SCOPED_TRACE(c.kind);
        fi::AIFish& fish = AFish();
        fish.fishName = c.kind;
        HookUp(fish);
        // Reeled up to the surface: landed and drawn to the rod tip.
        fish.fishState = fi::AIFish::FishState::beCatch;
        ASSERT_TRUE(
            RunUntil([&] { return Rod().fishingState != fi::Fishing::FishingState::hookup; }, 5));
        Frames(2);
        EXPECT_EQ(Data().GetFishData("鱿鱼")->number, c.stock);
        EXPECT_EQ(Data().GetGameData().gold, c.gold);
        EXPECT_EQ(fi::FishManager::Instance().landed(), c.counted);
        ASSERT_TRUE(RunUntil(
            [&] { return fi::Angler::Instance().anglerState == fi::Angler::AnglerState::wait; },
            10));
    }
}

TEST_F(FishingTest, ALandedFishAndItsCoinAreOneWrite) {
    fi::AIFish& fish = AFish();
    fish.fishName = "鱿鱼";
    HookUp(fish);
    const std::string before = savetest::ReadBytes(Data().gameDataPath).value_or("");
    fish.fishState = fi::AIFish::FishState::beCatch;
    ASSERT_TRUE(
        RunUntil([&] { return Rod().fishingState != fi::Fishing::FishingState::hookup; }, 5));
    Frames(2);
    EXPECT_EQ(Data().GetFishData("鱿鱼")->number, 101);
    EXPECT_EQ(Data().GetGameData().gold, 1);
    // The file before the landing is the backup: no write in between held the fish alone.
    EXPECT_TRUE(savetest::ReadBytes(Data().BackupPath()) == before);
}

TEST_F(FishingTest, AFishThatComesOutAfterTheTimeIsUpCountsForNothing) {
    // The result panel has shown the catch; the save must hold what it said.
    fi::AIFish& fish = AFish();
    fish.fishName = "鱿鱼";
    HookUp(fish);
    fish.fishState = fi::AIFish::FishState::beCatch;
    fi::FishManager::Instance().TimeOut();
    eng().clock().SetTimeScale(1);  // let the fish reach the rod tip behind the panel
    ASSERT_TRUE(
        RunUntil([&] { return Rod().fishingState != fi::Fishing::FishingState::hookup; }, 5));
    Frames(2);
    EXPECT_EQ(Data().GetFishData("鱿鱼")->number, 100);
    EXPECT_EQ(Data().GetGameData().gold, 0);
    EXPECT_EQ(fi::FishManager::Instance().landed(), 0);
}

TEST_F(FishingTest, TheBotCatchesFishAndTheGameEndsOnTheResultPanelAfterAMinute) {
    int code = -1;
    const std::string line = PlayWithBot(fi::kSceneName, &code);
    EXPECT_EQ(code, 0) << line;
    EXPECT_EQ(line.rfind("fishing over: ", 0), 0u) << line;
    ASSERT_TRUE(kit::ActiveSceneResult());
    EXPECT_GE(fi::FishManager::Instance().landed(), 1);
    EXPECT_EQ(engine::Preferences::Get().GetInt(fi::kPlayTimesKey), 1);
    EXPECT_EQ(engine::Preferences::Get().GetString(fi::kFirstRunKey), "true");
    EXPECT_EQ(eng().clock().timeScale(), 0.0f);  // the panel stops the lake
    // Entered without the restaurant's fish bowl: the panel goes back to the title.
    EXPECT_EQ(kit::FishingResultPanel::Instance().returnScene, presentation::SceneNames::kTitle);
}

TEST_F(FishingTest, AThrowThatEndsNearAFishHooksItAndOneThatEndsFarDoesNot) {
    // One fish, resting, right of where the throw ends.
    std::vector<fi::AIFish*> all = world().FindAllOfType<fi::AIFish>();
    for (std::size_t i = 1; i < all.size(); ++i) all[i]->gameObject().Destroy();
    fi::AIFish& fish = *all.front();
    fish.Wait();
    Frames(1);
    struct Case {
        float besideBy;
        bool hooked;
    };
    for (const Case c : {Case{2.5f, false}, Case{1.3f, true}}) {
        SCOPED_TRACE(c.besideBy);
        fish.transform().SetPosition({3, -3, 0});
        Rod().Shoot(3 - c.besideBy, -3);
        ASSERT_TRUE(RunUntil([&] { return !Rod().IsShoot(); }, 3));
        EXPECT_EQ(fish.fishState == fi::AIFish::FishState::beHookup, c.hooked);
        EXPECT_EQ(Rod().fishingState == fi::Fishing::FishingState::hookup, c.hooked);
        if (!c.hooked) {
            ASSERT_TRUE(
                RunUntil([&] { return Rod().fishingState == fi::Fishing::FishingState::wait; }, 5));
        }
    }
}

TEST_F(FishingTest, ADeepFishIsLandedByATapEveryFewSecondsAndTheReelStopsAtTheRodTip) {
    fi::AIFish& fish = AFish();
    fish.transform().SetPosition({1, -4.5f, 0});
    HookUp(fish);
    int taps = 0;
    while (fi::FishManager::Instance().landed() == 0 && taps < 4) {
        Seconds(4);  // a small child looks a while before each tap
        TapAt({0, -1});
        ++taps;
        RunUntil([] { return fi::FishManager::Instance().landed() == 1; }, 1.5);
    }
    EXPECT_EQ(fi::FishManager::Instance().landed(), 1);
    EXPECT_LE(taps, 3);

    // Hooked just under the rod tip, many taps reel it to the tip and no farther.
    fi::AIFish& next = AFish();
    next.fishName = "河豚";  // not counted: only the reel matters here
    ASSERT_TRUE(RunUntil(
        [&] { return fi::Angler::Instance().anglerState == fi::Angler::AnglerState::wait; }, 10));
    HookUp(next);
    Rod().MoveHook(Rod().originPos + engine::Vec3{0, -1.5f, 0});
    for (int i = 0; i < 5; ++i) Rod().OnHookupClick();
    Seconds(1);
    const engine::Vec2 gap = Rod().HookPosition().xy() - Rod().originPos.xy();
    EXPECT_LT(gap.Length(), 0.6f);  // at the tip, give or take the fish's last tug
    EXPECT_LT(Rod().HookPosition().y, Rod().originPos.y + 0.3f);
}

TEST_F(FishingTest, AHandPressesTheLakeWhenTheRodWaitsAndNobodyThrowsButNotOverTheTutorial) {
    kit::StuckHand& hand = kit::StuckHand::Instance();
    Seconds(kit::StuckHand::kDefaultIdleSeconds + 1);
    EXPECT_FALSE(hand.isShown());  // the first-run tutorial shows the way itself
    Press();
    Release();
    ASSERT_TRUE(RunUntil(
        [&] { return fi::Angler::Instance().anglerState == fi::Angler::AnglerState::wait; }, 10));
    Seconds(kit::StuckHand::kDefaultIdleSeconds - 0.5);
    EXPECT_FALSE(hand.isShown());
    Seconds(0.7);
    ASSERT_TRUE(hand.isShown());
    EXPECT_LT(engine::Vec2::Distance(hand.fingertip(), fi::kLakePressPoint), 0.05f);
    Press();  // the finger is down: gone
    EXPECT_FALSE(hand.isShown());
    Release();
}

TEST_F(FishingTest, AChildAtAChildsPaceLandsAtLeastThreeFishARound) {
    for (std::uint32_t seed : {11u, 22u, 33u, 44u, 55u}) {
        SCOPED_TRACE(seed);
        StartRun();
        core::Random::Seed(seed);       // another lake each time
        Data().SaveMainFish("三文鱼");  // sent by the fish bowl for salmon
        int code = -1;
        const std::string line = PlayWithBot(fi::kSceneName, &code, 300, bot::Pace::Child(seed));
        EXPECT_EQ(code, 0) << line;
        std::printf("    seed %u: %d fish landed\n", seed, fi::FishManager::Instance().landed());
        EXPECT_GE(fi::FishManager::Instance().landed(), 3) << line;
    }
}

}  // namespace
