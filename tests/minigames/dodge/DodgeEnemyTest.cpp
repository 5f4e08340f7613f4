// The enemies and their waves: robots that turn at the doors once inside, bombs that wait and
// rush, the block that hurts part of the time, targets that warn and fight back unless shot,
// the waves of each template, and the victory that ends them all.
#include <algorithm>
#include <cmath>
#include <set>

#include "core/Random.h"
#include "engine/physics/Collider2D.h"
#include "minigames/dodge/DodgeBomb.h"
#include "minigames/dodge/DodgeFixture.h"
#include "minigames/dodge/DodgeGameLevel.h"
#include "minigames/dodge/DodgeGameLevel3.h"
#include "minigames/dodge/DodgeRobot.h"
#include "minigames/dodge/DodgeTarget.h"

namespace {

namespace dodge = minigames::dodge;

class DodgeEnemyTest : public DodgeTest {
  protected:
    template <class T>
    std::vector<T*> All() {
        return world().FindAllOfType<T>();
    }
    // The ninja out of harm's way: the enemies can be watched for as long as a test needs.
    void Untouchable() {
        Ninja()->gameObject().GetComponent<engine::Collider2D>()->SetEnabled(false);
    }
};

TEST_F(DodgeEnemyTest, ARobotTurnsAtTheDoorsOnlyOnceItHasBeenInside) {
    StartLevel(1);
    Untouchable();
    dodge::DodgeRobot* robot = All<dodge::DodgeRobot>().front();
    // Outside and heading further out: it never turns back on its own.
    robot->transform().localPosition.x = -7;
    robot->_isStart = false;
    robot->_moveXspeed = -3;
    Seconds(1);
    EXPECT_LT(robot->transform().localPosition.x, -9.9f);
    EXPECT_LT(robot->_moveXspeed, 0);
    // Rolling in from outside, it turns at the far door.
    robot->transform().localPosition.x = -7;
    robot->_moveXspeed = 3;
    Seconds(1);
    EXPECT_TRUE(robot->_isStart);
    EXPECT_GT(robot->_moveXspeed, 0);
    ASSERT_TRUE(RunUntil([&] { return robot->_moveXspeed < 0; }, 5));
    EXPECT_GT(robot->transform().localPosition.x, dodge::kRobotTurnX - 0.1f);
    EXPECT_LT(robot->transform().localPosition.x, dodge::kRobotTurnX + 0.2f);
    // It bounces on the floor and never sinks below it.
    float lowest = 10;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        lowest = std::min(lowest, robot->transform().localPosition.y);
    }
    EXPECT_GT(lowest, -0.5f);
}

// From the second bomb level on; the first leaves that lane free on both sides.
TEST_F(DodgeEnemyTest, EveryBombWaveLeavesOneLeftPointForTheBombFromTheOtherSide) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        core::Random::Seed(seed);
        SetKeys({0, 4, 0});
        StartLevel(5);
        Untouchable();
        ASSERT_TRUE(RunUntil([&] { return All<dodge::DodgeBomb>().size() == 3; }, 3));
        std::set<float> leftLanes;
        float rightLane = 99;
        for (const auto* bomb : All<dodge::DodgeBomb>()) {
            const engine::Vec2 at = bomb->transform().position().xy();
            EXPECT_EQ(bomb->_species, 1);
            if (at.x < 0)
                leftLanes.insert(at.y);
            else
                rightLane = at.y;
        }
        ASSERT_EQ(leftLanes.size(), 2u);
        EXPECT_EQ(leftLanes.count(rightLane), 0u);
        EXPECT_NE(rightLane, 99);
    }
}

TEST_F(DodgeEnemyTest, TheFirstBombLevelLeavesOneLaneFreeOnBothSides) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        core::Random::Seed(seed);
        StartLevel(2);
        Untouchable();
        ASSERT_TRUE(RunUntil([&] { return All<dodge::DodgeBomb>().size() == 2; }, 3));
        Frames(2);
        std::set<float> lanes;
        for (const auto* bomb : All<dodge::DodgeBomb>()) {
            EXPECT_LT(bomb->transform().position().x, 0);
            lanes.insert(bomb->transform().position().y);
        }
        EXPECT_EQ(lanes.size(), 2u);
        EXPECT_EQ(All<dodge::DodgeBomb>().size(), 2u);
    }
}

TEST_F(DodgeEnemyTest, ABombWaitsThreeSecondsThenRushesAcrossAndIsGone) {
    StartLevel(2);
    Untouchable();
    ASSERT_TRUE(RunUntil([&] { return !All<dodge::DodgeBomb>().empty(); }, 3));
    dodge::DodgeBomb* bomb = All<dodge::DodgeBomb>().front();
    engine::ObjectHandle handle(&bomb->gameObject());
    const float startX = bomb->transform().position().x;
    Seconds(2.9);
    EXPECT_EQ(bomb->transform().position().x, startX);
    Seconds(0.6);
    const float moved = std::fabs(bomb->transform().position().x - startX);
    EXPECT_GT(moved, 2.5f);  // about half a second at 8 units/s
    EXPECT_LT(moved, 5.0f);
    ASSERT_TRUE(RunUntil([&] { return !handle; }, 4));
}

TEST_F(DodgeEnemyTest, TheBlockHurtsOnlyFromSecondFiveToEightOfEveryFifteen) {
    SetKeys({0, 7, 0});
    StartLevel(8);
    Untouchable();
    const auto block = [&]() -> dodge::DodgeBomb* {
        for (auto* e : All<dodge::DodgeBomb>())
            if (e->_species == 0) return e;
        return nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return block() != nullptr; }, 3));
    dodge::DodgeBomb* b = block();
    struct Case {
        float seconds;  // since the block was made
        bool hurts;
    };
    float at = 0;
    for (const Case& c : {Case{0.5f, false}, Case{4.8f, false}, Case{5.2f, true}, Case{7.8f, true},
                          Case{8.2f, false}, Case{14.8f, false}, Case{20.2f, true}}) {
        Seconds(c.seconds - at);
        at = c.seconds;
        EXPECT_EQ(b->dangerous(), c.hurts) << c.seconds;
        // It stays in the box.
        EXPECT_LT(std::fabs(b->transform().position().x), dodge::kBlockTurnX + 0.2f);
    }
}

// The target levels after the first (whose targets wait longer, for a child to learn them).
TEST_F(DodgeEnemyTest, ATargetShotDuringItsWarningNeverFightsBack) {
    SetKeys({0, 0, 5});
    StartLevel(6);
    ASSERT_TRUE(RunUntil([&] { return All<dodge::DodgeTarget>().size() == 4; }, 3));
    auto targets = All<dodge::DodgeTarget>();
    ASSERT_TRUE(RunUntil([&] { return targets[0]->warning(); }, 5));
    for (auto* t : All<dodge::DodgeTarget>()) t->Shoot();
    Seconds(1.3);  // the warning would have ended, the next wave is not due
    EXPECT_FALSE(Shown(dodge::kAgainUI));
    EXPECT_TRUE(UI().fighting());
    EXPECT_TRUE(All<dodge::DodgeTarget>().empty());  // shot targets are gone
}

TEST_F(DodgeEnemyTest, AnUnshotTargetWarnsAndFightsBack) {
    SetKeys({0, 0, 5});
    StartLevel(6);
    ASSERT_TRUE(RunUntil([&] { return !All<dodge::DodgeTarget>().empty(); }, 3));
    dodge::DodgeTarget* t = All<dodge::DodgeTarget>().front();
    ASSERT_TRUE(RunUntil([&] { return t->foughtBack(); }, 6));
    EXPECT_TRUE(Shown(dodge::kAgainUI));
}

TEST_F(DodgeEnemyTest, TargetWavesGrowFromFourToFiveToSix) {
    EXPECT_EQ(dodge::DodgeGameLevel3::TargetsInWave(1), 4);
    EXPECT_EQ(dodge::DodgeGameLevel3::TargetsInWave(2), 4);
    EXPECT_EQ(dodge::DodgeGameLevel3::TargetsInWave(3), 5);
    EXPECT_EQ(dodge::DodgeGameLevel3::TargetsInWave(4), 5);
    EXPECT_EQ(dodge::DodgeGameLevel3::TargetsInWave(5), 6);
    EXPECT_EQ(dodge::DodgeGameLevel3::TargetsInWave(9), 6);
    // In play: every target is shot as soon as it shows; count the newcomers of each wave.
    SetKeys({0, 0, 8});
    StartLevel(9);
    std::set<std::uint64_t> seen;
    std::vector<int> waves;
    int fresh = 0;
    double quiet = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Frames(1);
        bool any = false;
        for (auto* t : All<dodge::DodgeTarget>())
            if (seen.insert(t->gameObject().id()).second) {
                ++fresh;
                any = true;
                t->Shoot();
            }
        quiet = any ? 0 : quiet + 1.0 / 60;
        if (fresh > 0 && quiet > 1) {
            waves.push_back(fresh);
            fresh = 0;
        }
    }
    ASSERT_GE(waves.size(), 6u);
    EXPECT_EQ(std::vector<int>(waves.begin(), waves.begin() + 6),
              (std::vector<int>{4, 4, 4, 5, 5, 6}));  // the start, then waves 1 to 5
}

// Two targets on one point would look like one, and a beam shoots only one of them.
TEST_F(DodgeEnemyTest, ANewWaveNeverPutsATargetOnOneStillStanding) {
    SetKeys({0, 0, 5});
    StartLevel(6);
    ASSERT_TRUE(RunUntil([&] { return All<dodge::DodgeTarget>().size() == 4; }, 3));
    auto* waves = world().FindFirstOfType<dodge::DodgeGameLevel3>();
    ASSERT_NE(waves, nullptr);
    for (int i = 0; i < 5; ++i) waves->Species1();
    Frames(1);
    const auto targets = All<dodge::DodgeTarget>();
    EXPECT_EQ(targets.size(), 6u);  // the two free points filled, no more
    for (std::size_t a = 0; a < targets.size(); ++a)
        for (std::size_t b = a + 1; b < targets.size(); ++b)
            EXPECT_GT(engine::Vec2::Distance(targets[a]->transform().position().xy(),
                                             targets[b]->transform().position().xy()),
                      0.3f);
    // Shot ones free their points for the next wave.
    for (std::size_t i = 0; i < 3; ++i) targets[i]->Shoot();
    waves->Species1();
    Frames(1);
    int standing = 0;
    for (const auto* t : All<dodge::DodgeTarget>()) standing += t->_isDes ? 1 : 0;
    EXPECT_EQ(standing, 6);
}

TEST_F(DodgeEnemyTest, TheVictoryExplodesEveryEnemyAndNothingSpawnsAfterwards) {
    StartLevel(2);
    ASSERT_TRUE(RunUntil([&] { return All<dodge::DodgeBomb>().size() == 2; }, 3));
    UI()._time = 0.02f;
    Frames(3);
    EXPECT_FALSE(Ninja()->gameObject().GetComponent<engine::Collider2D>()->enabled());
    ASSERT_TRUE(RunUntil([&] { return Shown(dodge::kNextUI); }, 3));
    EXPECT_TRUE(All<dodge::DodgeBomb>().empty());
    Seconds(11);  // two more waves would have come
    EXPECT_TRUE(All<dodge::DodgeBomb>().empty());
    EXPECT_EQ(Manager()._level->FindChild(dodge::kEnemys), nullptr);
}

}  // namespace
