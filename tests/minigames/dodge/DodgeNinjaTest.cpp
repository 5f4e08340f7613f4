// The ninja: following a drag along its line or in its box, coming back inside the edges when
// the finger lifts, shooting away from a tap below it, its shield and its life.
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "minigames/dodge/DodgeFixture.h"
#include "minigames/dodge/DodgeGameLine.h"
#include "minigames/dodge/DodgeTarget.h"

namespace {

namespace dodge = minigames::dodge;
using engine::Vec2;

class DodgeNinjaTest : public DodgeTest {
  protected:
    // Starts the level and takes its enemies away, so that only the finger moves the ninja.
    dodge::DodgeNinja& Alone(int level) {
        StartLevel(level);
        if (engine::GameObject* group = Manager()._level->FindChild(dodge::kEnemys))
            for (engine::GameObject* enemy : group->children()) enemy->Destroy();
        Frames(1);
        return *Ninja();
    }
    // A quick drag: down, `steps` moves toward `to`, up at once.
    void Fling(Vec2 from, Vec2 to, int steps = 6) {
        eng().input().InjectDown(ScreenOf(from));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            eng().input().InjectMove(
                ScreenOf(from + (to - from) * (static_cast<float>(i) / steps)));
            Frames(1);
        }
        eng().input().InjectUp(ScreenOf(to));
        Frames(1);
    }
    // Something tagged as hurting, to touch the ninja with.
    engine::Collider2D& Hurter() {
        auto& o = world().CreateObject("hurts");
        o.SetTag(dodge::kEnemyTag);
        return o.AddComponent<engine::CircleCollider2D>();
    }
    std::size_t Beams() { return world().FindAllOfType<dodge::DodgeGameLine>().size(); }
};

TEST_F(DodgeNinjaTest, RunningAlongTheLineNeverChangesItsHeight) {
    dodge::DodgeNinja& ninja = Alone(1);
    const float line = ninja._selfY;
    const float startX = ninja.localPosition().x;
    eng().input().InjectDown(ScreenOf({0, -2}));
    Frames(1);
    for (int i = 1; i <= 30; ++i) {
        eng().input().InjectMove(ScreenOf({0.08f * i, -2.0f + 0.12f * i}));
        Frames(1);
        EXPECT_EQ(ninja.localPosition().y, line) << i;
    }
    EXPECT_GT(ninja.localPosition().x, startX + 1);  // it followed the finger to the right
    EXPECT_LT(ninja.transform().localScale.x, 0);    // and turned to face it
    eng().input().InjectUp(ScreenOf({2.4f, 1.6f}));
    Seconds(0.7);
    EXPECT_EQ(ninja.localPosition().y, line);
}

TEST_F(DodgeNinjaTest, ALiftedFingerBringsTheNinjaBackJustInsideTheEdges) {
    struct Case {
        int level;
        Vec2 fling;  // finger movement
        Vec2 expect;
        bool checkX, checkY;
    };
    const Case cases[] = {
        {1, {-6, 0}, {-4.4f, 0}, true, false}, {1, {6, 0}, {4.4f, 0}, true, false},
        {2, {-6, 0}, {-4.4f, 0}, true, false}, {2, {6, 0}, {4.4f, 0}, true, false},
        {2, {0, 5}, {0, 1.7f}, false, true},   {2, {0, -5}, {0, -2.4f}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + ": " + std::to_string(c.fling.x) + "," +
                     std::to_string(c.fling.y));
        dodge::DodgeNinja& ninja = Alone(c.level);
        Fling({0, -1}, Vec2{0, -1} + c.fling);
        Seconds(0.7);
        if (c.checkX) {
            EXPECT_NEAR(ninja.localPosition().x, c.expect.x, 1e-3f);
        }
        if (c.checkY) {
            EXPECT_NEAR(ninja.localPosition().y, c.expect.y, 1e-3f);
        }
        if (c.level == 1) {
            EXPECT_EQ(ninja.localPosition().y, ninja._selfY);
        }
    }
}

TEST_F(DodgeNinjaTest, OnlyATapBelowTheNinjaShootsAwayFromTheTap) {
    dodge::DodgeNinja& ninja = Alone(3);
    const Vec2 at = ninja.transform().position().xy();
    TapAt(at + Vec2{0.5f, 1.0f});  // above: the sound only
    EXPECT_EQ(Beams(), 0u);
    // Below and to the left: the beam goes up and to the right, and ends at the wall.
    TapAt(at + Vec2{-0.8f, -1.0f});
    ASSERT_EQ(Beams(), 1u);
    const auto* line = world()
                           .FindAllOfType<dodge::DodgeGameLine>()
                           .front()
                           ->gameObject()
                           .GetComponent<engine::LineRenderer>();
    ASSERT_EQ(line->points.size(), 2u);
    EXPECT_NEAR(line->points[0].x, at.x, 1e-3f);
    const Vec2 way = line->points[1] - line->points[0];
    EXPECT_GT(way.x, 0);
    EXPECT_GT(way.y, 0);
    EXPECT_NEAR(way.y / way.x, 1.0f / 0.8f, 1e-2f);
    Seconds(0.5);
    EXPECT_EQ(Beams(), 0u);  // the beam removes itself

    // Aimed opposite a target, the beam shoots it.
    ASSERT_TRUE(RunUntil([&] { return !world().FindAllOfType<dodge::DodgeTarget>().empty(); }, 4));
    dodge::DodgeTarget* target = world().FindAllOfType<dodge::DodgeTarget>().front();
    Frames(2);
    const Vec2 dir = (target->transform().position().xy() - at).Normalized();
    TapAt(at - dir * 1.2f);
    EXPECT_FALSE(target->_isDes);
}

TEST_F(DodgeNinjaTest, TheFirstHitKillsUnlessTheShieldTakesIt) {
    dodge::DodgeNinja& ninja = Alone(1);
    engine::Collider2D& area = Hurter();
    const engine::GameObject* shield = ninja.gameObject().children()[1];
    EXPECT_FALSE(shield->activeSelf());

    ninja.SetNinjaContinue();
    EXPECT_TRUE(shield->activeSelf());
    ninja.OnTriggerEnter2D(area);
    EXPECT_FALSE(ninja.dead());
    EXPECT_FALSE(shield->activeSelf());
    ninja.OnTriggerEnter2D(area);
    EXPECT_TRUE(ninja.dead());
    EXPECT_FALSE(ninja.gameObject().GetComponent<engine::CircleCollider2D>()->enabled());
    EXPECT_FALSE(UI().fighting());  // the countdown stops with the fall

    dodge::DodgeNinja& fresh = Alone(1);
    fresh.OnTriggerEnter2D(Hurter());
    EXPECT_TRUE(fresh.dead());
    // A touch of something that is not an enemy hurts nobody.
    dodge::DodgeNinja& third = Alone(1);
    engine::Collider2D& harmless = Hurter();
    harmless.gameObject().SetTag("Untagged");
    third.OnTriggerEnter2D(harmless);
    EXPECT_FALSE(third.dead());
}

TEST_F(DodgeNinjaTest, TouchesDoNothingWhilePausedOrAfterTheFall) {
    dodge::DodgeNinja& ninja = Alone(2);
    const Vec2 before = ninja.localPosition();
    eng().clock().SetTimeScale(0);
    Fling({0, -1}, {3, 1});
    Frames(30);
    EXPECT_EQ(ninja.localPosition().x, before.x);
    EXPECT_EQ(ninja.localPosition().y, before.y);
    eng().clock().SetTimeScale(1);

    ninja.OnTriggerEnter2D(Hurter());
    const Vec2 fallen = ninja.localPosition();
    Fling({0, -1}, {3, 1});
    Seconds(0.7);
    EXPECT_EQ(ninja.localPosition().x, fallen.x);
    EXPECT_EQ(ninja.localPosition().y, fallen.y);
}

}  // namespace
